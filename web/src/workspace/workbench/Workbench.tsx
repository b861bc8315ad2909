import { useTranslation } from "react-i18next";
import type { WorkspaceEpisode, WorkspaceProject } from "../../api/models";
import { Icon, statusLabelKey } from "../../ui";
import { EmptyStage } from "./EmptyStage";
import { EpisodeBar } from "./EpisodeBar";
import { ShotBoard } from "./ShotBoard";
import { primaryActionOf, workbenchStage } from "./stage";
import { WorkflowStrip } from "./WorkflowStrip";
// In this order: later sheets refine the looks set by earlier ones.
import "./styles/header.css";
import "./styles/stage.css";
import "./styles/shotBoard.css";
import "./styles/inspector.css";

export interface WorkbenchProps {
  project: WorkspaceProject;
  episode: WorkspaceEpisode;
  connected: boolean;
  detailLoading: boolean;
  detailFailed: boolean;
  selectedShotId: string | null;
  inspectorOpen: boolean;
  onSelectEpisode: (episodeId: string) => void;
  onSelectShot: (shotId: string) => void;
  onToggleInspector: () => void;
  onPreview: () => void;
  onPrimaryAction: () => void;
  onAddEpisode: () => void;
  onManageCharacters: () => void;
  onProjectSettings: () => void;
}

/** The studio view of a project's episode: header, episode tabs, workflow and shots. */
export function Workbench(props: WorkbenchProps) {
  const { project, episode, connected, detailLoading } = props;
  const { t } = useTranslation();
  const stage = workbenchStage(project, episode, connected, props.detailFailed);
  const action = primaryActionOf(stage, episode);
  const hasShots = episode.shots.length > 0;
  const reviewCount = episode.shots.filter((shot) => shot.status === "needs_review").length;

  let primaryLabel: string;
  if (!connected) primaryLabel = t("studioEmpty.connect");
  else if (!hasShots && action) {
    primaryLabel = detailLoading ? t("studioEmpty.refreshing") : t(`studioEmpty.${action}`);
  } else if (reviewCount > 0) primaryLabel = t("studio.reviewShots", { count: reviewCount });
  else primaryLabel = t("common.continue");
  const primaryDisabled = !hasShots && (!action || detailLoading);
  const statusKey = statusLabelKey(project.status);

  return (
    <main className="workbench">
      <div className="window-drag-strip" data-window-drag-region="" />
      <header className="workbench-header">
        <div className="workbench-heading">
          <p className="workbench-crumbs">
            <span>{t("drama:works.dramaKind")}</span>
            <span aria-hidden="true">/</span>
            <span>
              {project.format === "Series" ? t("project.series") : t("project.shortFilm")}
            </span>
          </p>
          <div className="workbench-title-row">
            <h2 title={project.title}>{project.title}</h2>
            {statusKey && (
              <span className={`status-pill is-${project.status}`}>{t(statusKey)}</span>
            )}
          </div>
        </div>
        <div className="workbench-actions">
          <button type="button" className="secondary-button" onClick={props.onManageCharacters}>
            <Icon name="cast" size={15} />
            {t("drama:characters.title")}
          </button>
          <button
            type="button"
            className={props.inspectorOpen ? "icon-button is-active" : "icon-button"}
            aria-pressed={props.inspectorOpen}
            aria-label={t("studio.toggleInspector")}
            title={t("studio.toggleInspector")}
            onClick={props.onToggleInspector}
          >
            <Icon name="layout" size={17} />
          </button>
          <button type="button" className="secondary-button" onClick={props.onPreview}>
            <Icon name="play" size={14} />
            {t("studio.preview")}
          </button>
          <button
            type="button"
            className="primary-button"
            disabled={primaryDisabled}
            onClick={props.onPrimaryAction}
          >
            {primaryLabel}
          </button>
        </div>
      </header>
      <EpisodeBar
        project={project}
        episodeId={episode.id}
        onSelectEpisode={props.onSelectEpisode}
        onAddEpisode={props.onAddEpisode}
        onProjectSettings={props.onProjectSettings}
      />
      <div className="workbench-stage">
        <WorkflowStrip episode={episode} />
        {hasShots ? (
          <ShotBoard
            episode={episode}
            selectedShotId={props.selectedShotId}
            onSelectShot={props.onSelectShot}
            onBatchSettings={props.onPrimaryAction}
          />
        ) : (
          <EmptyStage
            project={project}
            stage={stage}
            action={action}
            detailLoading={detailLoading}
            onPrimaryAction={props.onPrimaryAction}
          />
        )}
      </div>
    </main>
  );
}
