import { useEffect, useRef, type RefObject } from "react";
import { useTranslation } from "react-i18next";
import type { TemplateFeedItem } from "../../api/types";
import { Button, Icon, httpsUrl } from "../../ui";
import { CoverImage } from "./CoverImage";
import type { PlayableEpisode } from "./episodes";
import { showcasePrice } from "./pricing";
import type { useSeriesAutoplay } from "./useSeriesAutoplay";

/** The quality tiers the page can name; another tier code is not shown raw. */
const tierKeys = ["standard", "hd", "cinema"];

const longDescription = 220;

export interface ShowcaseStageProps {
  item: TemplateFeedItem;
  itemKey: string;
  episodes: readonly PlayableEpisode[];
  autoplay: ReturnType<typeof useSeriesAutoplay>;
  slideDirection: number;
  mediaRef: RefObject<HTMLDivElement | null>;
  muted: boolean;
  onMutedChange: (muted: boolean) => void;
  onPrimary: () => void;
}

/** The translation of a service text key with the service's own text as default. */
export function useItemText() {
  const { t } = useTranslation();
  return (key: string | undefined, fallback: string | undefined) => {
    if (key) return t(key, { defaultValue: fallback ?? "" });
    return fallback ? fallback : t("showcase:brand");
  };
}

/** The current item: its video (or cover), the episode overlays, the texts and the actions. */
export function ShowcaseStage(props: ShowcaseStageProps) {
  const {
    item,
    itemKey,
    episodes,
    autoplay,
    slideDirection,
    mediaRef,
    muted,
    onMutedChange,
    onPrimary,
  } = props;
  const { t } = useTranslation();
  const itemText = useItemText();
  const player = useRef<HTMLVideoElement>(null);
  const series = item.kind === "drama" && episodes.length > 1;
  const episode = episodes[autoplay.episodeIndex] ?? episodes[0];
  const video = httpsUrl(episode?.uri);
  const slide = slideDirection > 0 ? " is-forward" : slideDirection < 0 ? " is-backward" : "";
  const title = itemText(item.titleKey, item.title);
  const seed = itemText(item.seedKey, item.seedText);
  const description =
    item.kind === "clip"
      ? seed.length > longDescription
        ? t("drama:clip.templateLockedHint")
        : seed
      : [item.genre, item.protagonistName].filter(Boolean).join(" · ");
  const price = showcasePrice(item).payable;
  const next = autoplay.countdown ? episodes[autoplay.countdown.nextIndex] : null;
  const paused = autoplay.pausedNext !== null ? episodes[autoplay.pausedNext] : null;

  useEffect(() => {
    const element = player.current;
    if (!element) return;
    element.muted = muted;
    element.play()?.catch(() => undefined);
  }, [video, muted]);

  return (
    <div className="showcase-stage">
      <div className="showcase-media-frame">
        <CoverImage src={item.coverUrl} className="showcase-backdrop" />
        <div ref={mediaRef} className={`showcase-media${slide}`} aria-label={title} role="group">
          {video ? (
            <video
              key={`${itemKey}-${autoplay.episodeIndex}`}
              ref={player}
              className="showcase-video"
              src={video}
              autoPlay
              controls
              controlsList="nodownload noremoteplayback"
              loop={!series}
              muted={muted}
              playsInline
              poster={httpsUrl(item.coverUrl) ?? "/default-project-cover.webp"}
              preload="metadata"
              onEnded={series ? autoplay.onEnded : undefined}
              onVolumeChange={(event) => {
                const element = event.currentTarget;
                const silent = element.muted || element.volume === 0;
                if (silent !== muted) onMutedChange(silent);
              }}
            />
          ) : (
            <CoverImage src={item.coverUrl} className="showcase-video" />
          )}
          {autoplay.countdown && next && (
            <div className="showcase-overlay" role="status">
              <p>
                {t("showcase:feed.upNextCountdown", {
                  n: next.episodeNo,
                  seconds: autoplay.countdown.seconds,
                })}
              </p>
              <Button onClick={autoplay.cancelCountdown}>
                {t("showcase:feed.cancelAutoPlay")}
              </Button>
            </div>
          )}
          {!autoplay.countdown && paused && (
            <div className="showcase-overlay">
              <p>{t("showcase:feed.autoPlayPaused")}</p>
              <Button
                variant="primary"
                icon="play"
                onClick={() => autoplay.play(autoplay.pausedNext!)}
              >
                {t("showcase:feed.playEpisode", { n: paused.episodeNo })}
              </Button>
            </div>
          )}
          {autoplay.seriesFinished && (
            <div className="showcase-overlay">
              <p>{t("showcase:feed.seriesFinished")}</p>
              <Button variant="primary" icon="refresh" onClick={() => autoplay.play(0)}>
                {t("showcase:feed.replaySeries")}
              </Button>
            </div>
          )}
        </div>
      </div>
      <div className={`showcase-text${slide}`}>
        <div className="showcase-badges">
          {item.kind === "clip" ? (
            <span className="showcase-badge">{t("showcase:feed.clipBadge")}</span>
          ) : series ? (
            <span className="showcase-badge">
              {t("showcase:feed.episodeProgress", {
                current: episode?.episodeNo ?? 1,
                total: episodes.length,
              })}
            </span>
          ) : (
            <span className="showcase-badge">
              {t("showcase:feed.metaEpisodes", { count: item.episodeCount ?? 1 })}
            </span>
          )}
          {tierKeys.includes(item.tier ?? "") && (
            <span className="showcase-badge">{t(`drama:clipTiers.names.${item.tier}`)}</span>
          )}
          {price !== null && (
            <span className="showcase-badge is-price">
              {t("showcase:feed.tryCredits", { count: price })}
            </span>
          )}
        </div>
        <h2 className="showcase-title">{title}</h2>
        {description && <p className="showcase-description">{description}</p>}
        <div className="showcase-actions">
          {video && (
            <button
              type="button"
              className="secondary-button showcase-sound"
              aria-pressed={!muted}
              onClick={() => onMutedChange(!muted)}
            >
              <Icon name={muted ? "volume-off" : "volume"} size={15} />
              {muted ? t("showcase:feed.muteOff") : t("showcase:feed.muteOn")}
              <kbd>{t("showcase:feed.keysHint")}</kbd>
            </button>
          )}
          <Button
            variant="primary"
            icon={item.kind === "clip" ? "spark" : "cast"}
            onClick={onPrimary}
          >
            {item.kind === "clip" ? t("showcase:feed.useTemplate") : t("showcase:cta.castMe")}
          </Button>
        </div>
      </div>
    </div>
  );
}
