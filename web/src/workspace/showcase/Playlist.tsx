import { useEffect, useRef } from "react";
import { useTranslation } from "react-i18next";
import type { TemplateFeedItem } from "../../api/types";
import { Icon } from "../../ui";
import { CoverImage } from "./CoverImage";
import { itemKey } from "./episodes";
import { useItemText } from "./ShowcaseStage";

export interface PlaylistProps {
  items: readonly TemplateFeedItem[];
  currentKey: string;
  filter: string;
  onChoose: (key: string, position: number) => void;
}

/** The visible items in feed order; the current one stays in view. */
export function Playlist({ items, currentKey, filter, onChoose }: PlaylistProps) {
  const { t } = useTranslation();
  const itemText = useItemText();
  const current = useRef<HTMLButtonElement>(null);
  useEffect(() => {
    current.current?.scrollIntoView?.({ block: "nearest" });
  }, [currentKey, filter]);
  return (
    <nav className="showcase-playlist" aria-label={t("showcase:feed.playlist")}>
      <ol>
        {items.map((item, position) => {
          const key = itemKey(item);
          const isCurrent = key === currentKey;
          const title = itemText(item.titleKey, item.title);
          return (
            <li key={key}>
              <button
                ref={isCurrent ? current : undefined}
                type="button"
                className={isCurrent ? "showcase-entry is-current" : "showcase-entry"}
                aria-current={isCurrent || undefined}
                onClick={() => onChoose(key, position)}
              >
                <CoverImage src={item.coverUrl} className="showcase-entry-cover" />
                <span className="showcase-entry-number">
                  {String(position + 1).padStart(2, "0")}
                </span>
                <span className="showcase-entry-text">
                  <strong title={title}>{title}</strong>
                  <small>
                    {item.kind === "clip"
                      ? t("showcase:category.clip")
                      : t("showcase:category.series")}
                  </small>
                </span>
                {isCurrent && <Icon name="play" size={14} />}
              </button>
            </li>
          );
        })}
      </ol>
    </nav>
  );
}
