import { useRef } from "react";
import { useTranslation } from "react-i18next";
import { legalDocumentUrl } from "../account/legal";
import {
  AddressFallback,
  Dialog,
  Icon,
  useAddressOpener,
  useShellSession,
  type RegistryDialogProps,
} from "../ui";

/**
 * The one-time AI question. The backdrop does not dismiss it; Escape answers "Not now", so a
 * keyboard user is never stuck and nothing is stored.
 */
export default function AiConsentDialog({ open }: RegistryDialogProps) {
  const { t, i18n } = useTranslation();
  const { answerAiConsent } = useShellSession();
  const decline = useRef<HTMLButtonElement>(null);
  const opener = useAddressOpener();
  const openPrivacy = () =>
    opener.open(legalDocumentUrl("privacy", i18n.resolvedLanguage ?? i18n.language));
  return (
    <Dialog
      open={open}
      onClose={() => answerAiConsent(false)}
      title={t("drama:aiConsent.title")}
      header={false}
      layer="consent"
      backdropClassName="modal-backdrop consent-backdrop"
      className="ai-consent-modal"
      closeOnBackdrop={false}
      initialFocus={decline}
    >
      <div className="consent-symbol">
        <Icon name="spark" size={23} />
      </div>
      <h2>{t("drama:aiConsent.title")}</h2>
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
      {opener.failed && <AddressFallback address={opener.failed} />}
      <footer className="consent-footer">
        <button
          ref={decline}
          type="button"
          className="secondary-button"
          onClick={() => answerAiConsent(false)}
        >
          {t("drama:aiConsent.decline")}
        </button>
        <button type="button" className="primary-button" onClick={() => answerAiConsent(true)}>
          <Icon name="check" size={15} />
          {t("drama:aiConsent.agree")}
        </button>
      </footer>
    </Dialog>
  );
}
