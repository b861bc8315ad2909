import i18next, { type FormatterModule } from "i18next";
import { initReactI18next } from "react-i18next";
import { desktopTranslations } from "./desktop";
import { formatInterpolated } from "./intl";
import {
  LANGUAGE_STORAGE_KEY,
  browserLanguages,
  detectUiLanguage,
  readStoredLanguage,
  uiLanguageInfo,
  type UiLanguageCode,
} from "./languages";
import type { TextTable } from "./texts";

/** The page's one translation instance. */
export const i18n = i18next.createInstance();

/** Every number put into a text is written in that text's language; nothing else changes. */
const numberFormatter: FormatterModule = {
  type: "formatter",
  init: () => undefined,
  add: () => undefined,
  addCached: () => undefined,
  // A missing value must stay undefined, so that i18next reports it rather than printing it.
  format: (value, _format, language) => formatInterpolated(value, language) as string,
};

type PackModule = Record<string, unknown>;

/** One lazily loaded module per language, so each pack ships as its own asset. */
export const localePackLoaders: Record<UiLanguageCode, () => Promise<PackModule>> = {
  en: () => import("./packs/en/index"),
  Hans: () => import("./packs/zh-Hans/index"),
  Hant: () => import("./packs/zh-Hant/index"),
  ja: () => import("./packs/ja/index"),
  ko: () => import("./packs/ko/index"),
  es: () => import("./packs/es/index"),
  th: () => import("./packs/th/index"),
  id: () => import("./packs/id/index"),
  pt: () => import("./packs/pt/index"),
  de: () => import("./packs/de/index"),
  fr: () => import("./packs/fr/index"),
};

export const loadedLocalePacks = new Set<UiLanguageCode>();

export async function loadLocalePack(code: UiLanguageCode): Promise<void> {
  if (loadedLocalePacks.has(code)) return;
  const pack = await localePackLoaders[code]();
  for (const [namespace, table] of Object.entries(pack)) {
    if (namespace === "default") continue;
    i18n.addResourceBundle(code, namespace, table as TextTable, true, true);
  }
  i18n.addResourceBundle(code, "desktop", desktopTranslations[code], true, true);
  loadedLocalePacks.add(code);
}

export function applyDocumentLanguage(tag: unknown): void {
  const root = document.documentElement;
  root.lang = uiLanguageInfo(tag).resourceDirectory;
  root.dir = "ltr";
}

/** Start-up: detect, set up the library, load English and the detected pack, then switch. */
export async function initLocalization(): Promise<void> {
  const code = detectUiLanguage(readStoredLanguage(), browserLanguages());
  await i18n
    .use(initReactI18next)
    .use(numberFormatter)
    .init({
      defaultNS: "desktop",
      fallbackLng: "en",
      interpolation: { escapeValue: false, alwaysFormat: true },
      lng: code,
      resources: {},
      returnNull: false,
    });
  await loadLocalePack("en");
  await loadLocalePack(code);
  await i18n.changeLanguage(code);
  applyDocumentLanguage(code);
}

let latestLanguageChoice = 0;

/** Switches the UI language and remembers it; a pack that fails to load changes nothing. */
export async function changeUiLanguage(code: UiLanguageCode): Promise<void> {
  const choice = ++latestLanguageChoice;
  await loadLocalePack(code);
  // Packs load at their own pace; a choice made meanwhile wins over this one.
  if (choice !== latestLanguageChoice) return;
  await i18n.changeLanguage(code);
  try {
    window.localStorage.setItem(LANGUAGE_STORAGE_KEY, code);
  } catch {
    // Storage refused: the choice lasts for this run only.
  }
  applyDocumentLanguage(code);
}

/** The language every service command carries. */
export function currentApiLanguage(): string {
  return uiLanguageInfo(i18n.resolvedLanguage ?? i18n.language).apiCode;
}
