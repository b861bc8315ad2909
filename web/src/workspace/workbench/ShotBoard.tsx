import { memo, useRef } from "react";
import type { TFunction } from "i18next";
import { useTranslation } from "react-i18next";
import type { WorkspaceEpisode, WorkspaceShot } from "../../api/models";
import { httpsUrl } from "../../ui";
import { shotLabel, shotLabelTable, type ShotLabelTable } from "./shotLabels";
import { shotStatusText, twoDigits } from "./stage";
import { useFirstFrameCards } from "./useFirstFrameCards";

export interface ShotBoardProps {
  episode: WorkspaceEpisode;
  selectedShotId: string | null;
  onSelectShot: (shotId: string) => void;
  onBatchSettings: () => void;
}

function progressOf(shot: WorkspaceShot): number | null {
  const value = shot.progress;
  if (shot.status !== "rendering" || typeof value !== "number") return null;
  return value >= 0 && value <= 100 ? value : null;
}

/**
 * One card; drawn again only when its shot, its selection, the handler or the language changes.
 * The board passes the translator and the label table down: a translation hook in every card
 * would subscribe to the language and copy the translator once per card.
 */
const ShotCard = memo(function ShotCard({
  shot,
  selected,
  onSelectShot,
  t,
  labels,
}: {
  shot: WorkspaceShot;
  selected: boolean;
  onSelectShot: (shotId: string) => void;
  t: TFunction;
  labels: ShotLabelTable;
}) {
  const image = httpsUrl(shot.imageUrl);
  const progress = progressOf(shot);
  const [statusKey, values] = shotStatusText(shot);
  const status = t(statusKey, values);
  const camera = `${shotLabel(labels, "framing", shot.framing)} · ${shotLabel(labels, "movement", shot.movement)}`;
  return (
    <button
      type="button"
      className={selected ? "workbench-shot-card is-selected" : "workbench-shot-card"}
      aria-pressed={selected}
      onClick={() => onSelectShot(shot.id)}
    >
      <span className={`workbench-shot-card-frame shot-visual-${shot.visual}`}>
        {image && <img src={image} alt="" loading="lazy" />}
        <span className="workbench-shot-card-number">{twoDigits(shot.boardNo)}</span>
        {progress !== null && (
          <span className="workbench-shot-progress" aria-hidden="true">
            <span style={{ width: `${progress}%` }} />
          </span>
        )}
        {(shot.status === "empty" || !image) && (
          <span className="workbench-shot-card-overlay">{status}</span>
        )}
      </span>
      <span className="workbench-shot-card-title" title={shot.title}>
        {shot.title}
      </span>
      <span className={`workbench-shot-card-status is-${shot.status.replace("_", "-")}`}>
        {status}
      </span>
      <span className="workbench-shot-card-scene" title={shot.scene}>
        {shot.scene}
      </span>
      <span className="workbench-shot-card-camera" title={camera}>
        {camera}
      </span>
    </button>
  );
});

/**
 * The episode's shots in board order; a card selects its shot for the inspector. A new board
 * draws the cards of its first screen, then the others (see `useFirstFrameCards`).
 */
export function ShotBoard({
  episode,
  selectedShotId,
  onSelectShot,
  onBatchSettings,
}: ShotBoardProps) {
  const { t, i18n } = useTranslation();
  const labels = shotLabelTable(i18n.resolvedLanguage ?? i18n.language);
  const rendering = episode.shots.filter((shot) => shot.status === "rendering").length;
  const grid = useRef<HTMLDivElement>(null);
  const drawn = useFirstFrameCards(episode.shots.length, grid);
  return (
    <section className="shot-board" aria-label={t("studio.sceneBoard")}>
      <header className="workbench-shot-board-header">
        <div>
          <p className="section-kicker">{t("studio.sceneBoard")}</p>
          <h3>{t("studio.framesToMotion")}</h3>
        </div>
        {rendering > 0 && (
          <span className="workbench-shot-board-rendering">
            {t("studio.renderingCount", { count: rendering })}
          </span>
        )}
        <button type="button" className="secondary-button" onClick={onBatchSettings}>
          {t("studio.batchSettings")}
        </button>
      </header>
      <div className="workbench-shot-grid" ref={grid}>
        {episode.shots.slice(0, drawn).map((shot) => (
          <ShotCard
            key={shot.id}
            shot={shot}
            selected={shot.id === selectedShotId}
            onSelectShot={onSelectShot}
            t={t}
            labels={labels}
          />
        ))}
      </div>
    </section>
  );
}
