import { useTranslation } from "react-i18next";
import type { WorkspaceProject } from "../api/models";

/** Stands in the main area for a screen that this version does not have yet. */
export function PendingScreen({ title }: { title: string }) {
  const { t } = useTranslation();
  return (
    <main className="screen-placeholder">
      <div className="window-drag-strip" data-window-drag-region="" />
      <section className="empty-state">
        <p className="section-kicker">{title}</p>
        <h2>{t("shellPending.title")}</h2>
        <p>{t("shellPending.body")}</p>
      </section>
    </main>
  );
}

/** The selected production, named honestly while its workbench is not part of this version. */
export function PendingProject({
  project,
  detail,
}: {
  project: WorkspaceProject;
  detail: "loading" | "ready" | "error" | null;
}) {
  const { t } = useTranslation();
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
