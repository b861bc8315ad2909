import { useId } from "react";
import { useTranslation } from "react-i18next";
import { CreationPaths, type CreationPathsProps } from "./CreationPaths";
import { Icon } from "./Icon";

export interface CreationPathModalProps extends CreationPathsProps {
  open: boolean;
  onClose: () => void;
}

export function CreationPathModal({ open, onClose, ...paths }: CreationPathModalProps) {
  const { t } = useTranslation();
  const headingId = useId();
  if (!open) return null;
  return (
    <div
      className="modal-backdrop creation-path-backdrop"
      onMouseDown={(event) => {
        if (event.target === event.currentTarget) onClose();
      }}
    >
      <div
        className="creation-path-modal"
        role="dialog"
        aria-modal="true"
        aria-labelledby={headingId}
      >
        <header className="modal-header">
          <div>
            <p className="section-kicker">SORVANTA CREATE</p>
            <h2 id={headingId}>{t("drama:home.creationEyebrow")}</h2>
            <p>{t("drama:home.creationHint")}</p>
          </div>
          <button
            type="button"
            className="icon-button"
            aria-label={t("desktop:common.close")}
            onClick={onClose}
          >
            <Icon name="x" size={18} />
          </button>
        </header>
        <CreationPaths {...paths} />
      </div>
    </div>
  );
}
