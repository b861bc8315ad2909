import { useEffect, useRef, type KeyboardEvent } from "react";
import { useTranslation } from "react-i18next";
import type { WorkspaceProject } from "../../api/models";
import { Icon } from "../../ui";
import { episodeBadge, episodeBadgeKeys, twoDigits } from "./stage";

export interface EpisodeBarProps {
  project: WorkspaceProject;
  episodeId: string;
  onSelectEpisode: (episodeId: string) => void;
  onAddEpisode: () => void;
  onProjectSettings: () => void;
}

/** One tab per episode with its activity, then adding an episode and the project settings. */
export function EpisodeBar({
  project,
  episodeId,
  onSelectEpisode,
  onAddEpisode,
  onProjectSettings,
}: EpisodeBarProps) {
  const { t } = useTranslation();
  const tabs = useRef<(HTMLButtonElement | null)[]>([]);
  const episodes = project.episodes;
  const selectedIndex = episodes.findIndex((episode) => episode.id === episodeId);

  // The tab strip scrolls sideways: the selected episode's tab is brought into view.
  useEffect(() => {
    tabs.current[selectedIndex]?.scrollIntoView?.({ block: "nearest", inline: "nearest" });
  }, [selectedIndex]);

  // Arrow keys move between the tabs and select the episode reached, as in any tab list.
  const onKeyDown = (event: KeyboardEvent, index: number) => {
    const step = event.key === "ArrowRight" ? 1 : event.key === "ArrowLeft" ? -1 : 0;
    if (step === 0 || episodes.length === 0) return;
    event.preventDefault();
    const next = (index + step + episodes.length) % episodes.length;
    tabs.current[next]?.focus();
    onSelectEpisode(episodes[next].id);
  };

  const locked = project.canAddEpisode === false;
  return (
    <div className="workbench-episode-bar">
      <div className="workbench-episode-tabs" role="tablist" aria-label={t("studio.episodes")}>
        {episodes.map((episode, index) => {
          const badge = episodeBadge(episode);
          const badgeText = badge ? t(episodeBadgeKeys[badge]) : "";
          const number = t("studio.episodeN", { n: episode.episodeNo });
          const selected = episode.id === episodeId;
          return (
            <button
              key={episode.id}
              ref={(element) => {
                tabs.current[index] = element;
              }}
              type="button"
              role="tab"
              aria-selected={selected}
              tabIndex={selected ? 0 : -1}
              className={selected ? "workbench-episode-tab is-active" : "workbench-episode-tab"}
              aria-label={badge ? [number, episode.title, badgeText].join(" · ") : undefined}
              title={badge ? [episode.title, badgeText].join(" · ") : episode.title}
              onClick={() => onSelectEpisode(episode.id)}
              onKeyDown={(event) => onKeyDown(event, index)}
            >
              <span className="workbench-episode-tab-number">{twoDigits(episode.episodeNo)}</span>
              <span className="workbench-episode-tab-title">{episode.title}</span>
              {badge && (
                <span
                  className={
                    badge === "failed"
                      ? "workbench-episode-badge is-error"
                      : "workbench-episode-badge"
                  }
                >
                  {badgeText}
                </span>
              )}
            </button>
          );
        })}
      </div>
      <div className="workbench-episode-bar-actions">
        <button
          type="button"
          className="icon-button workbench-episode-add"
          aria-label={t("drama:addEpisode.title")}
          title={locked ? t("drama:addEpisode.continueLocked") : t("drama:addEpisode.title")}
          disabled={locked}
          onClick={onAddEpisode}
        >
          <Icon name="plus" size={16} />
        </button>
        <button
          type="button"
          className="secondary-button workbench-episode-settings"
          onClick={onProjectSettings}
        >
          <Icon name="settings" size={15} />
          {t("palette.settings")}
        </button>
      </div>
    </div>
  );
}
