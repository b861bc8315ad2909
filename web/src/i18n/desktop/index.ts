import { uiLanguages, type UiLanguageCode } from "../languages";
import { mergeTextTables, type DesktopTexts, type TextTable } from "../texts";

// Each folder is one language, named like the packs' folders; each file in it holds one area's
// families of the "desktop" namespace. They are gathered here, into the main script, so that a
// screen adds its texts without touching a shared table.
const areas = import.meta.glob<DesktopTexts>("./*/*.ts", { eager: true, import: "default" });

function assemble(): Record<UiLanguageCode, TextTable> {
  const tables = {} as Record<UiLanguageCode, TextTable>;
  for (const { code, resourceDirectory } of uiLanguages) {
    tables[code] = {};
    for (const path of Object.keys(areas).sort()) {
      if (path.startsWith(`./${resourceDirectory}/`)) {
        mergeTextTables(tables[code], areas[path].desktop);
      }
    }
  }
  return tables;
}

/** The shell's own texts, held in the main script rather than in the loaded packs. */
export const desktopTranslations: Record<UiLanguageCode, TextTable> = assemble();
