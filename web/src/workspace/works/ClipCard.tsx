import { useEffect, useId, useRef } from "react";
import { useTranslation } from "react-i18next";
import type { ClipTask } from "../../api/types";
import { Button, Icon, httpsUrl } from "../../ui";
import { clipPromptDetail, clipTimeLabel, clipTitleOf } from "./clipText";
import { isClipActive } from "./worksRules";

/** The card's title: from the prompt, else the time it was made, else a plain name. */
export function useClipCardTitle(): (clip: ClipTask) => string {
  const { t, i18n } = useTranslation();
  return (clip) => {
    const title = clipTitleOf(clip.prompt);
    if (title) return title;
    const when = clipTimeLabel(clip.createdAt, i18n.resolvedLanguage ?? i18n.language);
    return when ? t("drama:clip.railFallback", { when }) : t("drama:clip.railUntitled");
  };
}

export const resultUrlOf = (clip: ClipTask) =>
  typeof clip.resultUrl === "string" ? clip.resultUrl.trim() : "";

export const canSaveClip = (clip: ClipTask) => clip.status === 2 && resultUrlOf(clip) !== "";

export interface ClipCardProps {
  clip: ClipTask;
  focused: boolean;
  expanded: boolean;
  /** This clip's save runs. */
  saving: boolean;
  /** Another save runs. */
  saveBlocked: boolean;
  onToggleExpanded: () => void;
  onSave: () => void;
  onDelete: () => void;
  onPreview: (url: string, title: string) => void;
  onError: (error: unknown) => void;
}

export function ClipCard(props: ClipCardProps) {
  const { clip, focused, expanded, saving, saveBlocked } = props;
  const { t, i18n } = useTranslation();
  const titleOf = useClipCardTitle();
  const card = useRef<HTMLElement>(null);
  const promptId = useId();
  const title = titleOf(clip);
  const detail = clipPromptDetail(clip.prompt);
  const prompt = typeof clip.prompt === "string" ? clip.prompt.trim() : "";
  const thumbnail = httpsUrl(clip.thumbnailUrl);
  const result = resultUrlOf(clip);
  const playable = clip.status === 2 && result !== "";
  const active = isClipActive(clip);

  useEffect(() => {
    if (focused) card.current?.scrollIntoView?.({ block: "nearest" });
  }, [focused]);

  const picture = thumbnail ? (
    <img src={thumbnail} alt="" />
  ) : (
    <Icon name={playable ? "film" : clip.status === -1 ? "x" : "refresh"} size={28} />
  );

  const copy = () => {
    // The clipboard may refuse (no focus, no permission); that is reported, not thrown.
    void Promise.resolve()
      .then(() => navigator.clipboard.writeText(prompt))
      .catch(props.onError);
  };

  return (
    <article
      ref={card}
      className={focused ? "works-card clip-card is-focused" : "works-card clip-card"}
      aria-current={focused || undefined}
    >
      {playable ? (
        <button
          type="button"
          className="works-card-media is-playable"
          aria-label={title}
          onClick={() => props.onPreview(result, title)}
        >
          {picture}
          <span className="works-card-play">
            <Icon name="play" size={22} />
          </span>
        </button>
      ) : (
        <div className="works-card-media">{picture}</div>
      )}
      <div className="works-card-body">
        <h3 className="works-card-title">{title}</h3>
        {detail && detail !== title && <p className="works-card-detail">{detail}</p>}
        {prompt && (
          <button
            type="button"
            className="works-card-link"
            aria-expanded={expanded}
            aria-controls={expanded ? promptId : undefined}
            onClick={props.onToggleExpanded}
          >
            {t(expanded ? "common:yiji.collapse" : "common:yiji.expandMore")}
          </button>
        )}
        {expanded && prompt && (
          <div id={promptId} className="works-clip-card-prompt">
            <p className="works-card-kicker">{t("drama:clip.promptLabel")}</p>
            <p className="works-clip-card-prompt-text">{prompt}</p>
            <Button onClick={copy}>{t("academy:lab.copy")}</Button>
          </div>
        )}
      </div>
      <footer className="works-card-footer">
        <span
          className={`works-badge is-${clip.status === -1 ? "failed" : playable ? "done" : "running"}`}
        >
          {clip.status === -1
            ? t("drama:clip.failedRefundedBadge")
            : playable
              ? t("drama:gallery.statusCompleted")
              : t("drama:clip.taskRunning")}
        </span>
        <span className="works-card-time">
          {clipTimeLabel(clip.createdAt, i18n.resolvedLanguage ?? i18n.language)}
        </span>
        <Button
          disabled={!canSaveClip(clip) || saveBlocked}
          busy={saving}
          busyLabel={t("drama:clip.sharePreparing")}
          onClick={props.onSave}
        >
          {t("works.saveLocal")}
        </Button>
        {!active && (
          <button
            type="button"
            className="icon-button"
            aria-label={`${t("drama:common.delete")} · ${title}`}
            onClick={props.onDelete}
          >
            <Icon name="trash" size={16} />
          </button>
        )}
      </footer>
    </article>
  );
}
