import { useTranslation } from "react-i18next";
import type { OutlineEpisode } from "../../api/types";

export interface OutlineEpisodesProps {
  episodes: readonly OutlineEpisode[];
  busy: boolean;
  saving: boolean;
  onEdit: (index: number) => void;
  onMergeUp: (index: number) => void;
  onSkip: (index: number) => void;
}

/** The outlined episodes, each editable, mergeable into the one before it and skippable. */
export function OutlineEpisodes({
  episodes,
  busy,
  saving,
  onEdit,
  onMergeUp,
  onSkip,
}: OutlineEpisodesProps) {
  const { t } = useTranslation();
  return (
    <section className="outline-panel outline-episodes">
      <header className="outline-panel-header">
        <div>
          <p className="section-kicker">{t("drama:outline.episodesTitle")}</p>
          <h3>{t("drama:outline.episodesCount", { count: episodes.length })}</h3>
          <p className="outline-panel-hint" aria-live="polite">
            {saving ? t("drama:outline.saving") : t("drama:outline.editHint")}
          </p>
        </div>
      </header>
      <ol className="outline-episode-list">
        {episodes.map((episode, index) => (
          <li key={`${index}-${episode.title}`} className="outline-episode">
            <span className="outline-episode-number">{String(index + 1).padStart(2, "0")}</span>
            <div className="outline-episode-text">
              <h4>{episode.title}</h4>
              <p>{episode.synopsis}</p>
            </div>
            <div className="outline-episode-actions">
              <button
                type="button"
                className="text-button"
                disabled={busy}
                onClick={() => onEdit(index)}
              >
                {t("drama:outline.editEp")}
              </button>
              {index > 0 && (
                <button
                  type="button"
                  className="text-button"
                  disabled={busy}
                  onClick={() => onMergeUp(index)}
                >
                  {t("drama:outline.mergeUp")}
                </button>
              )}
              {episodes.length > 1 && (
                <button
                  type="button"
                  className="text-button"
                  disabled={busy}
                  onClick={() => onSkip(index)}
                >
                  {t("drama:outline.skipEp")}
                </button>
              )}
            </div>
          </li>
        ))}
      </ol>
    </section>
  );
}
