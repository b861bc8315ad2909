import { useTranslation } from "react-i18next";
import type { ExportTarget } from "../../api";
import type { WorkspaceProject } from "../../api/models";
import { useDisplayFormat } from "../../i18n";
import { Icon, ProjectCover, styleLabel } from "../../ui";
import { WorkExportMenu } from "./WorkExportMenu";

export interface DramaCardProps {
  project: WorkspaceProject;
  /** Signed in: a cloud project offers its exports and a delete. */
  connected: boolean;
  exportsDisabled: boolean;
  deleteDisabled: boolean;
  onOpen: () => void;
  onExport: (target: ExportTarget) => void;
  onDelete: () => void;
  onError: (error: unknown) => void;
}

export function DramaCard(props: DramaCardProps) {
  const { project, connected } = props;
  const { t } = useTranslation();
  const { shortDate, percent } = useDisplayFormat();
  const style = project.artStyle ? styleLabel(t, project.artStyle) : "";
  const format = t(project.format === "Series" ? "project.series" : "project.shortFilm");
  const cloud = connected && project.remoteId !== undefined;
  return (
    <article className="works-card drama-card">
      <button type="button" className="works-drama-card-open" onClick={props.onOpen}>
        <ProjectCover
          project={project}
          className={`works-card-media drama-card-cover ratio-${project.aspectRatio === "16:9" ? "wide" : "tall"}`}
        >
          <span className="works-drama-card-ratio">{project.aspectRatio}</span>
          <span className="works-drama-card-progress">{percent(Math.round(project.progress))}</span>
        </ProjectCover>
        <span className="works-card-body">
          <span className="works-card-kicker">{style ? `${format} · ${style}` : format}</span>
          <span className="works-card-title">{project.title}</span>
          {project.logline && <span className="works-card-detail">{project.logline}</span>}
          <span className="works-card-meta">
            {t("library.episodes", { count: project.episodes.length })} ·{" "}
            {shortDate(project.updatedAtMs)}
          </span>
        </span>
      </button>
      {cloud && (
        <footer className="works-card-footer">
          {project.status === "finished" && (
            <WorkExportMenu
              project={project}
              disabled={props.exportsDisabled}
              onExport={props.onExport}
              onError={props.onError}
            />
          )}
          <button
            type="button"
            className="icon-button"
            aria-label={`${t("drama:common.delete")} · ${project.title}`}
            disabled={props.deleteDisabled}
            onClick={props.onDelete}
          >
            <Icon name="trash" size={16} />
          </button>
        </footer>
      )}
    </article>
  );
}
