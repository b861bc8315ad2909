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
    <div className="chooser-actions">
      <div className="chooser-path-grid">
        <button type="button" className="chooser-path-card is-quick" onClick={onQuickClip}>
          <span className="chooser-path-icon">
            <Icon name="spark" size={20} />
          </span>
          <span className="chooser-path-tag">{t("home.clipTag")}</span>
          <span className="chooser-path-title">{clip}</span>
          <span className="chooser-path-line">{t("home.ctaClipSub")}</span>
          <Icon className="chooser-path-arrow" name="arrow-right" size={18} />
        </button>
        <button type="button" className="chooser-path-card is-director" onClick={onDirector}>
          <span className="chooser-path-icon">
            <Icon name="film" size={20} />
          </span>
          <span className="chooser-path-tag">{t("home.stepTag")}</span>
          <span className="chooser-path-title">{director}</span>
          <span className="chooser-path-line">{t("home.ctaDirectorSub")}</span>
        </button>
      </div>
      <button type="button" className="chooser-path-guided" onClick={onGuided}>
        <span className="chooser-path-icon">
          <Icon name="film" size={20} />
        </span>
        <span className="chooser-path-title">{guided}</span>
        <span className="chooser-path-line">{t("home.ctaDramaSub")}</span>
        <Icon className="chooser-path-arrow" name="arrow-right" size={18} />
      </button>
    </div>
  );
}
