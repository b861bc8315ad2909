import { normalizeUiLanguage } from "../i18n";

export type LegalDocument = "agreement" | "privacy";

const documentLanguages = new Set(["Hans", "Hant", "en", "ja", "ko", "es", "pt", "id", "th"]);

/** German and French interfaces read the English documents. */
export function legalDocumentLanguage(uiLanguage: unknown): string {
  const code = normalizeUiLanguage(uiLanguage);
  return documentLanguages.has(code) ? code.toLowerCase() : "en";
}

/** The legal documents live on the update host that this build was given. */
function updateHostOrigin(): string {
  const manifest = import.meta.env.VITE_UPDATE_MANIFEST_URL as string | undefined;
  try {
    const url = new URL(manifest ?? "");
    if (url.protocol === "https:") return url.origin;
  } catch {
    // A build without the setting falls back to the product's own host.
  }
  return "https://updates.veltrop.com";
}

export function legalDocumentUrl(kind: LegalDocument, uiLanguage: unknown): string {
  return `${updateHostOrigin()}/tobrel/legal/${kind}-${legalDocumentLanguage(uiLanguage)}.md`;
}
