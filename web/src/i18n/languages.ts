export type UiLanguageCode =
  "en" | "Hans" | "Hant" | "ja" | "ko" | "es" | "th" | "id" | "pt" | "de" | "fr";

export interface UiLanguage {
  code: UiLanguageCode;
  /** Written to the root element's `lang` attribute. */
  resourceDirectory: string;
  /** Sent as the `language` argument of native commands and as `lang` in request bodies. */
  apiCode: string;
  /** Lower-case code the creation form uses for the language of the story text. */
  bodyCode: string;
  nativeName: string;
}

/** In the order the language selects offer them. */
export const uiLanguages: readonly UiLanguage[] = [
  { code: "en", resourceDirectory: "en", apiCode: "en", bodyCode: "en", nativeName: "English" },
  {
    code: "Hans",
    resourceDirectory: "zh-Hans",
    apiCode: "Hans",
    bodyCode: "hans",
    nativeName: "简体中文",
  },
  {
    code: "Hant",
    resourceDirectory: "zh-Hant",
    apiCode: "Hant",
    bodyCode: "hant",
    nativeName: "繁體中文",
  },
  { code: "ja", resourceDirectory: "ja", apiCode: "ja", bodyCode: "ja", nativeName: "日本語" },
  { code: "ko", resourceDirectory: "ko", apiCode: "ko", bodyCode: "ko", nativeName: "한국어" },
  { code: "es", resourceDirectory: "es", apiCode: "es", bodyCode: "es", nativeName: "Español" },
  { code: "th", resourceDirectory: "th", apiCode: "th", bodyCode: "th", nativeName: "ภาษาไทย" },
  {
    code: "id",
    resourceDirectory: "id",
    apiCode: "id",
    bodyCode: "id",
    nativeName: "Bahasa Indonesia",
  },
  { code: "pt", resourceDirectory: "pt", apiCode: "pt", bodyCode: "pt", nativeName: "Português" },
  { code: "de", resourceDirectory: "de", apiCode: "de", bodyCode: "de", nativeName: "Deutsch" },
  { code: "fr", resourceDirectory: "fr", apiCode: "fr", bodyCode: "fr", nativeName: "Français" },
];

export const uiLanguageCodes: readonly UiLanguageCode[] = uiLanguages.map((row) => row.code);

export const LANGUAGE_STORAGE_KEY = "sorvanta-desktop-language";

export function isUiLanguageCode(value: unknown): value is UiLanguageCode {
  return typeof value === "string" && (uiLanguageCodes as readonly string[]).includes(value);
}

export function normalizeUiLanguage(tag: unknown): UiLanguageCode {
  const text = (typeof tag === "string" ? tag : tag == null ? "" : String(tag)).trim();
  if (isUiLanguageCode(text)) return text;
  const lower = text.replace(/_/g, "-").toLowerCase();
  if (lower.startsWith("zh")) {
    const traditional = ["hant", "-tw", "-hk", "-mo"].some((marker) => lower.includes(marker));
    return traditional ? "Hant" : "Hans";
  }
  const primary = lower.split("-")[0];
  return isUiLanguageCode(primary) ? primary : "en";
}

export function isChineseUi(tag: unknown): boolean {
  const code = normalizeUiLanguage(tag);
  return code === "Hans" || code === "Hant";
}

export function uiLanguageInfo(tag: unknown): UiLanguage {
  const code = normalizeUiLanguage(tag);
  return uiLanguages.find((row) => row.code === code) ?? uiLanguages[0];
}

export function readStoredLanguage(): UiLanguageCode | undefined {
  try {
    const stored = window.localStorage.getItem(LANGUAGE_STORAGE_KEY);
    return isUiLanguageCode(stored) ? stored : undefined;
  } catch {
    return undefined;
  }
}

/** The browser's preferred languages, or its single language when it has no list. */
export function browserLanguages(): readonly string[] {
  const nav = typeof navigator === "undefined" ? undefined : navigator;
  if (!nav) return [];
  if (Array.isArray(nav.languages) && nav.languages.length > 0) return nav.languages;
  return nav.language ? [nav.language] : [];
}

/**
 * A stored choice wins; otherwise the first browser language the page offers, where an explicit
 * English preference counts and an unsupported language is skipped rather than read as English.
 */
export function detectUiLanguage(
  stored: unknown,
  preferred: readonly string[] = browserLanguages(),
): UiLanguageCode {
  if (isUiLanguageCode(stored)) return stored;
  for (const tag of preferred) {
    const code = normalizeUiLanguage(tag);
    if (code !== "en" || String(tag).trim().toLowerCase().startsWith("en")) return code;
  }
  return "en";
}
