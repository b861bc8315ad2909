import { useId } from "react";
import { useTranslation } from "react-i18next";
import { openUrl } from "../api";
import { legalDocumentUrl } from "../account/legal";
import { Icon } from "../ui/Icon";

export interface AiConsentDialogProps {
  open: boolean;
  onAgree: () => void;
  onDecline: () => void;
}

/** The user must answer: neither the backdrop nor Escape dismisses the question. */
export function AiConsentDialog({ open, onAgree, onDecline }: AiConsentDialogProps) {
  const { t, i18n } = useTranslation();
  const headingId = useId();
  if (!open) return null;
  const openPrivacy = () => {
    const language = i18n.resolvedLanguage ?? i18n.language;
    void openUrl(legalDocumentUrl("privacy", language)).catch(() => undefined);
  };
  return (
    <div className="modal-backdrop consent-backdrop">
      <div className="ai-consent-modal" role="dialog" aria-modal="true" aria-labelledby={headingId}>
        <div className="consent-symbol">
          <Icon name="spark" size={23} />
        </div>
        <h2 id={headingId}>{t("drama:aiConsent.title")}</h2>
        <p className="consent-intro">{t("drama:aiConsent.intro")}</p>
        <p className="consent-data-note">{t("drama:aiConsent.dataText")}</p>
        <ul className="consent-guards">
          {(["guard1", "guard2", "guard3"] as const).map((guard) => (
            <li key={guard}>
              <Icon name="check" size={14} />
              <span>{t(`drama:aiConsent.${guard}`)}</span>
            </li>
          ))}
        </ul>
        <button type="button" className="consent-privacy-link" onClick={openPrivacy}>
          {t("mine:menu.privacy")}
        </button>
        <footer className="consent-footer">
          <button type="button" className="secondary-button" onClick={onDecline}>
            {t("drama:aiConsent.decline")}
          </button>
          <button type="button" className="primary-button" onClick={onAgree}>
            <Icon name="check" size={15} />
            {t("drama:aiConsent.agree")}
          </button>
        </footer>
      </div>
    </div>
  );
}
