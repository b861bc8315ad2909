import { useTranslation } from "react-i18next";
import type { WorkspaceProject } from "../api/models";
import { Icon } from "../ui/Icon";
import { shortcutLabel, statusLabelKey } from "../ui/platform";
import { ProjectCover } from "../ui/ProjectCover";

export interface ProjectRailProps {
  connected: boolean;
  projects: readonly WorkspaceProject[];
  selectedProjectId: string;
  onSelectProject: (projectId: string) => void;
  onOpenCommands: () => void;
}

function RailCover({ project }: { project: WorkspaceProject }) {
  return <ProjectCover project={project} className="project-cover" aria-hidden="true" />;
}

export function ProjectRail({
  connected,
  projects,
  selectedProjectId,
  onSelectProject,
  onOpenCommands,
}: ProjectRailProps) {
  const { t } = useTranslation();
  const listLabel = t("drama:works.dramaKind");
  const cloudCount = projects.filter((project) => project.remoteId != null).length;
  return (
    <aside className="project-rail">
      <div className="project-rail-drag" data-window-drag-region="" />
      <header className="project-rail-header">
        <p className="section-kicker">{t("rail.workspace")}</p>
        <h2>{listLabel}</h2>
      </header>
      <button type="button" className="project-search" onClick={onOpenCommands}>
        <Icon name="search" size={16} />
        <span>{t("rail.find")}</span>
        <kbd className="key-cap">{shortcutLabel("K")}</kbd>
      </button>
      <ul className="project-list" aria-label={listLabel}>
        {projects.map((project) => {
          const active = project.id === selectedProjectId;
          const statusKey = statusLabelKey(project.status);
          return (
            <li key={project.id}>
              <button
                type="button"
                className={active ? "project-row is-active" : "project-row"}
                aria-current={active ? "true" : undefined}
                onClick={() => onSelectProject(project.id)}
              >
                <RailCover project={project} />
                <span className="project-row-title" title={project.title}>
                  {project.title}
                </span>
                <span className="project-row-meta">
                  {statusKey ? t(statusKey) : project.status} · {project.updatedAt}
                </span>
                <span className="project-progress">
                  <span style={{ width: `${Math.max(0, Math.min(100, project.progress))}%` }} />
                </span>
              </button>
            </li>
          );
        })}
      </ul>
      <div className="sync-note">
        <Icon name="cloud" size={17} />
        {connected ? (
          <>
            <strong>{t("rail.cloudConnected")}</strong>
            <span>{t("rail.cloudSynced", { count: cloudCount })}</span>
          </>
        ) : (
          <>
            <strong>{t("rail.localPreview")}</strong>
            <span>{t("rail.cloudAfterSignIn")}</span>
          </>
        )}
      </div>
    </aside>
  );
}
