import { useTranslation } from "react-i18next";
import { Button, useShellOpeners } from "../../ui";

/** Why something needs a higher plan, with the account centre's membership hand-off beside it. */
export function UpgradeOffer({ id, text }: { id?: string; text: string }) {
  const { t } = useTranslation();
  const openers = useShellOpeners();
  return (
    <div className="cast-upgrade" role="status">
      <p id={id}>{text}</p>
      <Button icon="spark" onClick={() => openers.openDialog("connection")}>
        {t("store.title")}
      </Button>
    </div>
  );
}
