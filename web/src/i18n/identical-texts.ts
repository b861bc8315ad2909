import type { UiLanguageCode } from "./languages";

/**
 * Texts that are correctly the same as English in a language (a loanword, a brand, a unit).
 * The translation checks accept exactly these; everything else must be translated.
 */
export const identicalTexts: Partial<Record<UiLanguageCode, readonly string[]>> = {
  es: ["Inspector", "Original: {{title}}", "{{n}} min", "{{count}} drama", "{{count}} dramas"],
  id: ["Episode {{n}}", "Format", "{{count}} episode", "{{count}} drama"],
  pt: ["Original: {{title}}", "{{count}} drama", "{{count}} dramas"],
  de: [
    "Name",
    "Standard",
    "Format",
    "Original: {{title}}",
    "Shots",
    "Shot {{n}}",
    "Shot · {{count}}",
    "Shots · {{count}}",
  ],
  fr: [
    "Description",
    "Standard",
    "Dialogue",
    "Style",
    "Collection",
    "Collections",
    "{{count}} points",
    "Production",
    "Versions",
    "Transition",
    "COLLECTIONS",
  ],
};

/** Names that stay as they are in every language. */
export const untranslatedNames: readonly string[] = [
  "Sorvanta Studio",
  "Sorvanta Pro",
  "Sorvanta Plus",
  "Sorvanta",
  "Apple",
  "QR",
  // Units most languages write as in English; the longer forms go first.
  "MB/s",
  "KB/s",
  "MB",
  "KB",
];
