import type { DesktopTexts } from "../../texts";

// The quick clip's template strip and where finished clips are kept.
export default {
  desktop: {
    works: {
      historyLocation: "Jeder Clip, den du machst, liegt unter Werke → Schnellclips.",
      openClips: "Meine Clips öffnen",
      saveFailed: "Die Datei konnte nicht gespeichert werden. Versuch es noch einmal.",
      fileSource: "Aus einer lokalen Datei",
    },
    quickClipTemplates: {
      title: "Mit einer Vorlage beginnen",
      previewUnavailable: "Noch keine Vorschau",
      useTemplate: "Verwenden",
      back: "Vorherige Vorlagen",
      forward: "Weitere Vorlagen",
    },
  },
} satisfies DesktopTexts;
