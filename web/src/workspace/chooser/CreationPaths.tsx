import { useTranslation } from "react-i18next";
import { Icon } from "../../ui";
import "./chooser.css";

export interface CreationPathsProps {
  onDirector: () => void;
  onGuided: () => void;
  onQuickClip: () => void;
}

export function CreationPaths({ onDirector, onGuided, onQuickClip }: CreationPathsProps) {
  const { t } = useTranslation("drama");
  const clip = t("home.ctaClip");
  const director = t("home.ctaDirector");
  const guided = t("home.ctaDrama");
  return (
    <div className="creation-actions">
      <div className="creation-path-grid">
        <button
          type="button"
          className="creation-path-card is-quick"
          aria-label={clip}
          onClick={onQuickClip}
        >
          <span className="creation-path-icon">
            <Icon name="spark" size={20} />
          </span>
          <span className="creation-path-tag">{t("home.clipTag")}</span>
          <span className="creation-path-title">{clip}</span>
          <span className="creation-path-line">{t("home.ctaClipSub")}</span>
          <Icon className="creation-path-arrow" name="arrow-right" size={18} />
        </button>
        <button
          type="button"
          className="creation-path-card is-director"
          aria-label={director}
          onClick={onDirector}
        >
          <span className="creation-path-icon">
            <Icon name="film" size={20} />
          </span>
          <span className="creation-path-tag">{t("home.stepTag")}</span>
          <span className="creation-path-title">{director}</span>
          <span className="creation-path-line">{t("home.ctaDirectorSub")}</span>
        </button>
      </div>
      <button type="button" className="creation-path-guided" aria-label={guided} onClick={onGuided}>
        <span className="creation-path-icon">
          <Icon name="film" size={20} />
        </span>
        <span className="creation-path-title">{guided}</span>
        <span className="creation-path-line">{t("home.ctaDramaSub")}</span>
        <Icon className="creation-path-arrow" name="arrow-right" size={18} />
      </button>
    </div>
  );
}
