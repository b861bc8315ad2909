import { useTranslation } from "react-i18next";
import { useShellHost } from "../ui";
import { navigationItems } from "./Sidebar";

/** Stands in the main area for a view that this version does not have yet. */
export function PendingView() {
  const { t } = useTranslation();
  const { view } = useShellHost().selection;
  const item = navigationItems.find((entry) => entry.id === view);
  return (
    <main className="screen-placeholder">
      <div className="window-drag-strip" data-window-drag-region="" />
      <section className="empty-state">
        <p className="section-kicker">{item ? t(item.labelKey) : ""}</p>
        <h2>{t("shellPending.title")}</h2>
        <p>{t("shellPending.body")}</p>
      </section>
    </main>
  );
}
