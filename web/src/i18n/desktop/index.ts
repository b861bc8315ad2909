import type { UiLanguageCode } from "../languages";
import { uiLanguageCodes } from "../languages";
import { mergeTextTables, type TextTable, type TextsByLanguage } from "../texts";

// Every other file in this folder holds one area's families of the "desktop" namespace in all
// eleven languages; they are gathered here so that a screen adds its texts without touching
// a shared table.
const areas = import.meta.glob<TextsByLanguage>(["./*.ts", "!./index.ts", "!./*.test.ts"], {
  eager: true,
  import: "default",
});

function assemble(): Record<UiLanguageCode, TextTable> {
  const tables = {} as Record<UiLanguageCode, TextTable>;
  for (const code of uiLanguageCodes) {
    tables[code] = {};
    for (const path of Object.keys(areas).sort()) {
      mergeTextTables(tables[code], areas[path][code] ?? {});
    }
  }
  return tables;
}

/** The shell's own texts, held in the main script rather than in the loaded packs. */
export const desktopTranslations: Record<UiLanguageCode, TextTable> = assemble();

/** Each area file by its path, for the completeness tests. */
export const desktopAreas: Readonly<Record<string, TextsByLanguage>> = areas;
