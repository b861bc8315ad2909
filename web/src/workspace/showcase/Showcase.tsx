import { useCallback, useEffect, useLayoutEffect, useRef, useState } from "react";
import { useTranslation } from "react-i18next";
import { getTemplateFeed } from "../../api";
import type { TemplateFeedItem } from "../../api/types";
import {
  EmptyState,
  ErrorState,
  failureText,
  Icon,
  LoadingState,
  useServiceRead,
  useShellMedia,
  useShellOpeners,
  useShellSelection,
  useShellSession,
} from "../../ui";
import { CastMeDialog } from "./CastMeDialog";
import { itemKey, playableOf } from "./episodes";
import { feedKeyAction, moveTarget, restingWheel, wheelStep } from "./feedNavigation";
import { Playlist } from "./Playlist";
import { ShowcaseStage } from "./ShowcaseStage";
import { useSeriesAutoplay } from "./useSeriesAutoplay";
// In this order: later sheets refine the looks set by earlier ones.
import "./styles/frame.css";
import "./styles/stage.css";
import "./styles/playlist.css";
import "./styles/castMe.css";

type FeedFilter = "all" | "clip" | "drama";
const filters: readonly [FeedFilter, string][] = [
  ["all", "showcase:category.all"],
  ["clip", "showcase:category.clip"],
  ["drama", "showcase:category.series"],
];
const slideRest = 320;

/** A modal dialog is open over the view: the feed leaves keys and the wheel to it. */
const dialogOpen = () => document.querySelector('[aria-modal="true"]') !== null;
const prefersReducedMotion = () =>
  typeof window.matchMedia === "function" &&
  window.matchMedia("(prefers-reduced-motion: reduce)").matches;

/** The full-screen feed of sample works: browse, watch, and start one of your own. */
export default function Showcase() {
  const { t, i18n } = useTranslation();
  const session = useShellSession();
  const selection = useShellSelection();
  const openers = useShellOpeners();
  const feed = useServiceRead(["showcase-feed", session.connected, i18n.language], () =>
    getTemplateFeed(),
  );
  const [filter, setFilter] = useState<FeedFilter>("all");
  const [selectedKey, setSelectedKey] = useState("");
  const [slideDirection, setSlideDirection] = useState(0);
  const [castTemplate, setCastTemplate] = useState<TemplateFeedItem | null>(null);

  const items = feed.data ?? [];
  const visible = filter === "all" ? items : items.filter((item) => item.kind === filter);
  const current = visible.find((item) => itemKey(item) === selectedKey) ?? visible[0] ?? null;
  const currentKey = current ? itemKey(current) : "";
  const episodes = current ? playableOf(current) : [];
  const autoplay = useSeriesAutoplay(currentKey, episodes.length);

  const { onError } = session;
  useEffect(() => {
    if (feed.error) onError(feed.error);
  }, [feed.error, onError]);

  // The slide: the media leaves in 150 ms, then the next item enters with the style sheet's
  // animation; a slide running blocks another until 320 ms after the change.
  const media = useRef<HTMLDivElement>(null);
  const sliding = useRef(false);
  const animation = useRef<Animation | null>(null);
  const restTimer = useRef<number | undefined>(undefined);
  const latest = useRef({ currentKey, visible, castOpen: false });
  useLayoutEffect(() => {
    latest.current = { currentKey, visible, castOpen: castTemplate !== null };
  });

  const slideTo = useCallback((key: string, direction: number) => {
    if (key === latest.current.currentKey || sliding.current) return;
    sliding.current = true;
    const settle = () => {
      const running = animation.current;
      animation.current = null;
      running?.cancel();
      setSlideDirection(direction);
      setSelectedKey(key);
      window.clearTimeout(restTimer.current);
      restTimer.current = window.setTimeout(() => {
        sliding.current = false;
        setSlideDirection(0);
      }, slideRest);
    };
    const element = media.current;
    if (!element || prefersReducedMotion() || typeof element.animate !== "function") {
      settle();
      return;
    }
    const leaving = element.animate(
      [
        { opacity: 1, transform: "translateY(0) scale(1)", filter: "blur(0)" },
        {
          opacity: 0,
          transform: `translateY(${direction > 0 ? "-5%" : "5%"}) scale(.985)`,
          filter: "blur(2px)",
        },
      ],
      { duration: 150, easing: "cubic-bezier(.4, 0, .8, .4)", fill: "forwards" },
    );
    animation.current = leaving;
    leaving.onfinish = settle;
    leaving.oncancel = () => {
      if (animation.current !== leaving) return;
      animation.current = null;
      sliding.current = false;
    };
  }, []);

  const moveBy = useCallback(
    (delta: 1 | -1) => {
      const { visible: shown, currentKey: key } = latest.current;
      const target = moveTarget(shown.map(itemKey), key, delta);
      if (target !== null) slideTo(target, delta);
    },
    [slideTo],
  );

  // Leaving the view stops the animation and the slide timer.
  useEffect(
    () => () => {
      const running = animation.current;
      animation.current = null;
      running?.cancel();
      window.clearTimeout(restTimer.current);
    },
    [],
  );

  const { muted, onMutedChange } = useShellMedia();
  useEffect(() => {
    const onKey = (event: KeyboardEvent) => {
      if (latest.current.castOpen || dialogOpen()) return;
      const action = feedKeyAction(event);
      if (!action) return;
      event.preventDefault();
      if (action === "next") moveBy(1);
      else if (action === "previous") moveBy(-1);
      else onMutedChange(!muted);
    };
    window.addEventListener("keydown", onKey);
    return () => window.removeEventListener("keydown", onKey);
  }, [moveBy, muted, onMutedChange]);

  // The wheel moves one item per gesture; the listener is not passive so the page does not scroll.
  const hasStage = current !== null;
  useEffect(() => {
    const element = media.current;
    if (!element) return;
    let wheel = restingWheel;
    const onWheel = (event: WheelEvent) => {
      if (latest.current.castOpen || dialogOpen()) return;
      const outcome = wheelStep(wheel, {
        deltaX: event.deltaX,
        deltaY: event.deltaY,
        now: performance.now(),
      });
      wheel = outcome.state;
      if (!outcome.consumed) return;
      event.preventDefault();
      if (outcome.move) moveBy(outcome.move);
    };
    element.addEventListener("wheel", onWheel, { passive: false });
    return () => element.removeEventListener("wheel", onWheel);
  }, [hasStage, moveBy]);

  const primary = (item: TemplateFeedItem) => {
    if (!session.connected) {
      openers.openDialog("connection");
      return;
    }
    if (item.kind === "clip") {
      onMutedChange(true);
      openers.openDialog("quickClip", { template: item });
    } else {
      setCastTemplate(item);
    }
  };

  const newClip = () => {
    if (!session.connected) {
      openers.openDialog("connection");
      return;
    }
    onMutedChange(true);
    openers.openDialog("quickClip", {});
  };

  const castCreated = async (projectId: number) => {
    const generation = session.sessionGeneration;
    await session.refreshProject(projectId);
    if (generation !== latestGeneration.current) return;
    selection.selectProject(`cloud-${projectId}`);
    session.showStatus(t("drama:common.generating"));
  };
  const latestGeneration = useRef(session.sessionGeneration);
  useLayoutEffect(() => {
    latestGeneration.current = session.sessionGeneration;
  });

  const currentPosition = visible.findIndex((item) => itemKey(item) === currentKey);
  let body;
  if (feed.loading && !feed.data) body = <LoadingState label={t("showcase:feed.loading")} />;
  else if (feed.error)
    body = (
      <ErrorState
        title={t("showcase:feed.errorTitle")}
        message={
          failureText(t, feed.error, "showcase:feed.errorBody") ?? t("showcase:feed.errorBody")
        }
        onRetry={() => void feed.reload()}
        retryLabel={t("showcase:feed.retry")}
      />
    );
  else if (!current)
    body = <EmptyState title={t("showcase:feed.emptyTitle")} body={t("showcase:feed.emptyBody")} />;
  else
    body = (
      <div className="showcase-body">
        <ShowcaseStage
          item={current}
          itemKey={currentKey}
          episodes={episodes}
          autoplay={autoplay}
          slideDirection={slideDirection}
          mediaRef={media}
          muted={muted}
          onMutedChange={onMutedChange}
          onPrimary={() => primary(current)}
        />
        <Playlist
          items={visible}
          currentKey={currentKey}
          filter={filter}
          onChoose={(key, position) => slideTo(key, position >= currentPosition ? 1 : -1)}
        />
      </div>
    );

  return (
    <main className="showcase">
      <div className="window-drag-strip" data-window-drag-region="" />
      <header className="showcase-header">
        <div>
          <p className="section-kicker">SORVANTA PREMIERE</p>
          <h1>{t("showcase:brand")}</h1>
        </div>
        <div className="showcase-filters" role="group" aria-label={t("showcase:feed.filters")}>
          {filters.map(([value, label]) => (
            <button
              key={value}
              type="button"
              className="showcase-filter"
              aria-pressed={filter === value}
              onClick={() => {
                setSlideDirection(0);
                setFilter(value);
              }}
            >
              {t(label)}
            </button>
          ))}
        </div>
        <button type="button" className="secondary-button showcase-new-clip" onClick={newClip}>
          <Icon name="plus" size={15} />
          {t("showcase:cta.newClip")}
        </button>
      </header>
      {body}
      <CastMeDialog
        open={castTemplate !== null}
        template={castTemplate}
        onClose={() => setCastTemplate(null)}
        onCreated={castCreated}
        onError={onError}
        onRequireAIConsent={session.onRequireAIConsent}
      />
    </main>
  );
}
