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
export type { TextTable, TextsByLanguage } from "./texts";
