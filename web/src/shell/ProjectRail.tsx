import type { TFunction } from "i18next";
import { memo, type CSSProperties } from "react";
import { useTranslation } from "react-i18next";
import type { WorkspaceProject } from "../api/models";
import { useDisplayFormat, type DisplayFormat } from "../i18n";
import { Icon } from "../ui/Icon";
import { shortcutLabel, statusLabelKey } from "../ui/platform";
import { Phrased } from "../ui/Phrased";
import { ProjectCover } from "../ui/ProjectCover";
import { useServiceUnreachable } from "../ui/useServiceUnreachable";
import { useListWindow } from "./useListWindow";

export interface ProjectRailProps {
  connected: boolean;
  projects: readonly WorkspaceProject[];
  selectedProjectId: string;
  onSelectProject: (projectId: string) => void;
  onOpenCommands: () => void;
}

/** A row's pitch before it is measured: cover, padding, border and gap. */
const rowEstimate = 82;

function RailCover({ project }: { project: WorkspaceProject }) {
  return (
    <ProjectCover
      project={project}
      className="project-cover"
      aria-hidden="true"
      pictureAfterPaint
    />
  );
}

interface RailRowProps {
  project: WorkspaceProject;
  active: boolean;
  position: number;
  size: number;
  onSelectProject: (projectId: string) => void;
  /** The rail's translator and date format: a new language draws every row again. */
  t: TFunction;
  shortDate: DisplayFormat["shortDate"];
}

/**
 * One entry; drawn again only when its project, its being the active one or the language
 * changes. It takes the translator and the date format from the rail rather than hooks of its
 * own, so a screenful of rows subscribes to the language once.
 */
const RailRow = memo(function RailRow({
  project,
  active,
  position,
  size,
  onSelectProject,
  t,
  shortDate,
}: RailRowProps) {
  const statusKey = statusLabelKey(project.status);
  return (
    <li aria-posinset={position} aria-setsize={size}>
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
          {statusKey ? t(statusKey) : project.status} · {shortDate(project.updatedAtMs)}
        </span>
        <span className="project-progress">
          <span style={{ width: `${Math.max(0, Math.min(100, project.progress))}%` }} />
        </span>
      </button>
    </li>
  );
});

/** The project list beside the workbench; only the rows in view are drawn. */
export const ProjectRail = memo(function ProjectRail({
  connected,
  projects,
  selectedProjectId,
  onSelectProject,
  onOpenCommands,
}: ProjectRailProps) {
  const { t } = useTranslation();
  const unreachable = useServiceUnreachable();
  const { shortDate } = useDisplayFormat();
  const listLabel = t("drama:works.dramaKind");
  const cloudCount = projects.filter((project) => project.remoteId != null).length;
  const { attach, first, last, before, after, onFocus, onBlur } = useListWindow<HTMLUListElement>(
    projects.length,
    rowEstimate,
  );
  const room = { "--rows-before": `${before}px`, "--rows-after": `${after}px` };
  return (
    <aside className="project-rail" aria-label={t("landmarks.projects")}>
      <div className="window-drag-strip" data-window-drag-region="" />
      <header className="project-rail-header">
        <p className="section-kicker">{t("rail.workspace")}</p>
        <h2>{listLabel}</h2>
      </header>
      <button
        type="button"
        className="project-search"
        title={t("rail.find")}
        onClick={onOpenCommands}
      >
        <Icon name="search" size={16} />
        <span>{t("rail.find")}</span>
        <kbd className="key-cap">{shortcutLabel("K")}</kbd>
      </button>
      <ul
        ref={attach}
        className="project-list"
        aria-label={listLabel}
        style={room as CSSProperties}
        onFocus={onFocus}
        onBlur={onBlur}
      >
        {projects.slice(first, last).map((project, offset) => (
          <RailRow
            key={project.id}
            project={project}
            active={project.id === selectedProjectId}
            position={first + offset + 1}
            size={projects.length}
            onSelectProject={onSelectProject}
            t={t}
            shortDate={shortDate}
          />
        ))}
      </ul>
      <div className="sync-note">
        <Icon name="cloud" size={17} />
        {connected && unreachable ? (
          <strong>{t("follow.reconnecting")}</strong>
        ) : connected ? (
          <>
            <strong>{t("rail.cloudConnected")}</strong>
            <span>
              <Phrased text={t("rail.cloudSynced", { count: cloudCount })} />
            </span>
          </>
        ) : (
          <>
            <strong>{t("rail.localPreview")}</strong>
            <span>
              <Phrased text={t("rail.cloudAfterSignIn")} />
            </span>
          </>
        )}
      </div>
    </aside>
  );
});
