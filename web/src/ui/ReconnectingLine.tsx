import { useTranslation } from "react-i18next";

/** Said while a followed read keeps failing and is tried again; it goes once an answer comes. */
export function ReconnectingLine({ shown }: { shown: boolean }) {
  const { t } = useTranslation();
  if (!shown) return null;
  return (
    <p className="reconnecting-line" role="status">
      {t("follow.reconnecting")}
    </p>
  );
}
