import { useTranslation } from "react-i18next";
import { openUrl } from "../api";
import { normalizeUiLanguage } from "../i18n";
import { legalDocumentUrl, type LegalDocument } from "./legal";

/** The user agreement and the privacy policy, opened in the browser in the interface language. */
export function LegalLinks({ onFailure }: { onFailure: (failure: unknown) => void }) {
  const { t, i18n } = useTranslation(["desktop", "common", "mine"]);
  const open = (kind: LegalDocument) => {
    const language = normalizeUiLanguage(i18n.resolvedLanguage ?? i18n.language);
    openUrl(legalDocumentUrl(kind, language)).catch(onFailure);
  };
  return (
    <nav className="account-legal-links">
      <button type="button" onClick={() => open("agreement")}>
        {t("mine:menu.agreement")}
      </button>
      <button type="button" onClick={() => open("privacy")}>
        {t("mine:menu.privacy")}
      </button>
    </nav>
  );
}
