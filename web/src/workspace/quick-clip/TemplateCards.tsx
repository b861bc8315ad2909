import { useCallback, useEffect, useId, useRef, useState } from "react";
import { useTranslation } from "react-i18next";
import type { TemplateFeedItem } from "../../api/types";
import { Icon, IconButton, httpsUrl } from "../../ui";

export interface TemplateCardsProps {
  templates: readonly TemplateFeedItem[];
  /** The id of the template whose text is in the prompt, untouched. */
  untouchedId: number | null;
  titleOf: (item: TemplateFeedItem) => string;
  onUse: (item: TemplateFeedItem) => void;
  onPreview: (url: string, title: string) => void;
}

/** A strip of suggested templates that scrolls sideways page by page. */
export function QuickClipTemplateCards({
  templates,
  untouchedId,
  titleOf,
  onUse,
  onPreview,
}: TemplateCardsProps) {
  const { t } = useTranslation();
  const strip = useRef<HTMLDivElement>(null);
  const idBase = useId();
  const [room, setRoom] = useState({ back: false, forward: false });

  const measure = useCallback(() => {
    const el = strip.current;
    if (!el) return;
    setRoom({
      back: el.scrollLeft > 4,
      forward: el.scrollWidth - el.clientWidth - el.scrollLeft > 4,
    });
  }, []);

  useEffect(() => {
    const frame = window.requestAnimationFrame(measure);
    window.addEventListener("resize", measure);
    return () => {
      window.cancelAnimationFrame(frame);
      window.removeEventListener("resize", measure);
    };
  }, [measure, templates]);

  const scrollBy = (direction: 1 | -1) => {
    const el = strip.current;
    if (!el) return;
    el.scrollBy({ left: direction * Math.max(220, el.clientWidth - 80), behavior: "smooth" });
  };

  if (templates.length === 0) return null;
  return (
    <div className="clip-templates">
      <div className="clip-templates-head">
        <span>{t("desktop:quickClipTemplates.title")}</span>
        <IconButton
          icon="arrow-left"
          size={16}
          label={t("desktop:quickClipTemplates.back")}
          disabled={!room.back}
          onClick={() => scrollBy(-1)}
        />
        <IconButton
          icon="arrow-right"
          size={16}
          label={t("desktop:quickClipTemplates.forward")}
          disabled={!room.forward}
          onClick={() => scrollBy(1)}
        />
      </div>
      <div className="clip-templates-strip" ref={strip} onScroll={measure}>
        {templates.map((item, index) => {
          const video = item.videoUrl?.trim() ?? "";
          const title = titleOf(item);
          // Each button's name carries the card's title, so "Play" and "Use" say which template.
          const titleId = `${idBase}-title-${index}`;
          const playId = `${idBase}-play-${index}`;
          const chooseId = `${idBase}-use-${index}`;
          const cover = httpsUrl(item.coverUrl);
          return (
            <article key={item.id} className="clip-template-card">
              <button
                type="button"
                className="clip-template-preview"
                disabled={!video}
                aria-labelledby={`${playId} ${titleId}`}
                title={
                  video
                    ? t("drama:common.play")
                    : t("desktop:quickClipTemplates.previewUnavailable")
                }
                onClick={() => onPreview(video, title || t("drama:clip.title"))}
              >
                <span id={playId} className="visually-hidden">
                  {video
                    ? t("drama:common.play")
                    : t("desktop:quickClipTemplates.previewUnavailable")}
                </span>
                {cover && <img src={cover} alt="" />}
                <Icon name="play" size={16} />
              </button>
              <span id={titleId} className="clip-template-title">
                {title}
              </span>
              <button
                type="button"
                className="secondary-button clip-template-use"
                aria-pressed={untouchedId === item.id}
                aria-labelledby={`${chooseId} ${titleId}`}
                onClick={() => onUse(item)}
              >
                <span id={chooseId}>{t("desktop:quickClipTemplates.useTemplate")}</span>
              </button>
            </article>
          );
        })}
      </div>
    </div>
  );
}
