export * from "./languages";
export {
  applyDocumentLanguage,
  changeUiLanguage,
  currentApiLanguage,
  i18n,
  initLocalization,
  loadLocalePack,
  loadedLocalePacks,
  localePackLoaders,
} from "./localization";
export { desktopTranslations } from "./desktop";
export { breaksByPhrase, phrasesOf } from "./phrases";
export type { TextTable } from "./texts";
export { currentUiLanguage, useDisplayFormat, type DisplayFormat } from "./display";
export {
  formatCounter,
  formatDateTime,
  formatMoney,
  formatNumber,
  formatPercent,
  formatShortDate,
  formatShortDateTime,
  localeOf,
} from "./intl";
