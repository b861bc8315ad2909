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

/** The selected production, named honestly while its workbench is not part of this version. */
export function PendingProject() {
  const { t } = useTranslation();
  const { project, detail } = useShellHost().selection;
  if (!project) return null;
  return (
    <main className="screen-placeholder">
      <div className="window-drag-strip" data-window-drag-region="" />
      <section className="empty-state" aria-label={project.title}>
        <p className="section-kicker">{t("rail.workspace")}</p>
        <h2>{project.title}</h2>
        {project.logline && <p>{project.logline}</p>}
        {detail === "error" && <p>{t("studioEmpty.states.cloudReadFailed.body")}</p>}
        <p>{t("shellPending.body")}</p>
      </section>
    </main>
  );
}
