import { useTranslation } from "react-i18next";
import type { WorkspaceEpisode, WorkspaceProject, WorkspaceShot } from "../../api/models";
import { httpsUrl, Icon, styleLabelKey } from "../../ui";
import { shotLabel, shotLabelTable } from "./shotLabels";
import { twoDigits } from "./stage";

export interface InspectorProps {
  connected: boolean;
  project: WorkspaceProject;
  episode: WorkspaceEpisode;
  shot: WorkspaceShot | null;
  onClose: () => void;
  onEdit: () => void;
  onPlay: () => void;
  onPrimary: () => void;
}

function Row({ label, value }: { label: string; value: string | number }) {
  return (
    <div className="workbench-inspector-row">
      <dt>{label}</dt>
      <dd>{value}</dd>
    </div>
  );
}

function ShotDetails({
  connected,
  project,
  shot,
  onEdit,
  onPlay,
  onPrimary,
}: InspectorProps & { shot: WorkspaceShot }) {
  const { t, i18n } = useTranslation();
  const labels = shotLabelTable(i18n.resolvedLanguage ?? i18n.language);
  const image = httpsUrl(shot.imageUrl);
  const actionKey =
    shot.status === "needs_review"
      ? "inspector.approve"
      : shot.status === "empty"
        ? "studioEmpty.production"
        : "inspector.regenerate";
  return (
    <>
      <div
        className={`workbench-inspector-frame shot-visual-${shot.visual}${project.aspectRatio === "16:9" ? "" : " is-portrait"}`}
      >
        {image && <img src={image} alt="" />}
        {httpsUrl(shot.videoUrl) && (
          <button
            type="button"
            className="workbench-inspector-play"
            aria-label={t("inspector.play")}
            onClick={onPlay}
          >
            <Icon name="play" size={18} />
          </button>
        )}
        <span className="workbench-inspector-duration">
          {t("common.seconds", { seconds: shot.durationSec })}
        </span>
      </div>
      <section className="workbench-inspector-section">
        <header>
          <h4>{t("inspector.direction")}</h4>
          <button type="button" className="text-button" onClick={onEdit}>
            {t("inspector.edit")}
          </button>
        </header>
        <p>{shot.scene}</p>
      </section>
      {shot.dialogue && (
        <section className="workbench-inspector-section">
          <header>
            <h4>{t("inspector.dialogue")}</h4>
            <button type="button" className="text-button" onClick={onEdit}>
              {t("inspector.edit")}
            </button>
          </header>
          <p className="workbench-inspector-dialogue">{shot.dialogue}</p>
        </section>
      )}
      <section className="workbench-inspector-section">
        <header>
          <h4>{t("inspector.camera")}</h4>
          <button type="button" className="text-button" onClick={onEdit}>
            {t("inspector.adjust")}
          </button>
        </header>
        <dl>
          <Row label={t("inspector.framing")} value={shotLabel(labels, "framing", shot.framing)} />
          <Row
            label={t("inspector.movement")}
            value={shotLabel(labels, "movement", shot.movement)}
          />
          <Row
            label={t("inspector.duration")}
            value={t("inspector.seconds", { count: shot.durationSec })}
          />
          <Row label={t("inspector.ratio")} value={project.aspectRatio} />
        </dl>
      </section>
      {!connected && (
        <p className="workbench-inspector-note">
          {t("inspector.motionReady")} {t("inspector.unlock")}
        </p>
      )}
      <button
        type="button"
        className="primary-button workbench-inspector-action"
        onClick={onPrimary}
      >
        {t(actionKey)}
      </button>
    </>
  );
}

/** The side panel of the selected shot, or of the episode when no shot is selected. */
export function Inspector(props: InspectorProps) {
  const { project, episode, shot, onClose } = props;
  const { t } = useTranslation();
  const styleKey = styleLabelKey(project.artStyle);
  return (
    <aside className="workbench-inspector" aria-label={t("inspector.title")}>
      <div className="workbench-inspector-top" data-window-drag-region="">
        <div>
          <p className="section-kicker">{t("inspector.title")}</p>
          <h3>
            {shot ? t("inspector.shotN", { n: twoDigits(shot.boardNo) }) : t("inspector.episode")}
          </h3>
        </div>
        <button
          type="button"
          className="icon-button"
          aria-label={t("inspector.close")}
          onClick={onClose}
        >
          <Icon name="x" size={16} />
        </button>
      </div>
      <div className="workbench-inspector-content">
        {shot ? (
          <ShotDetails {...props} shot={shot} />
        ) : (
          <>
            <section className="workbench-inspector-section">
              <header>
                <h4>{t("inspector.brief")}</h4>
              </header>
              <p>{episode.synopsis}</p>
            </section>
            <dl className="workbench-inspector-section">
              <Row
                label={t("inspector.format")}
                value={project.format === "Series" ? t("project.series") : t("project.shortFilm")}
              />
              <Row
                label={t("inspector.style")}
                value={
                  styleKey
                    ? t(styleKey, { defaultValue: project.artStyle })
                    : (project.artStyle ?? "—")
                }
              />
              <Row label={t("inspector.ratio")} value={project.aspectRatio} />
              <Row label={t("inspector.shots")} value={episode.shots.length} />
            </dl>
          </>
        )}
      </div>
    </aside>
  );
}
