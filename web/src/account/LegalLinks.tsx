import { useTranslation } from "react-i18next";
import { normalizeUiLanguage } from "../i18n";
import { AddressFallback, useAddressOpener } from "../ui";
import { legalDocumentUrl, type LegalDocument } from "./legal";

/**
 * The user agreement and the privacy policy, opened in the browser in the interface language;
 * where no browser opens, the address is offered to copy.
 */
export function LegalLinks() {
  const { t, i18n } = useTranslation(["desktop", "common", "mine"]);
  const opener = useAddressOpener();
  const open = (kind: LegalDocument) => {
    const language = normalizeUiLanguage(i18n.resolvedLanguage ?? i18n.language);
    opener.open(legalDocumentUrl(kind, language));
  };
  return (
    <>
      <nav className="account-legal-links">
        <button type="button" onClick={() => open("agreement")}>
          {t("mine:menu.agreement")}
        </button>
        <button type="button" onClick={() => open("privacy")}>
          {t("mine:menu.privacy")}
        </button>
      </nav>
      {opener.failed && <AddressFallback address={opener.failed} />}
    </>
  );
}
