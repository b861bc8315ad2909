import type { DesktopTexts } from "../../texts";

// The quick clip's template strip and where finished clips are kept.
export default {
  desktop: {
    works: {
      historyLocation: "Every clip you make is kept in Works → Quick clips.",
      openClips: "Open my clips",
      saveFailed: "Could not save the file locally. Try again.",
      fileSource: "From a local file",
    },
    quickClipTemplates: {
      title: "Start from a template",
      previewUnavailable: "No preview yet",
      useTemplate: "Use",
      back: "Earlier templates",
      forward: "More templates",
    },
  },
} satisfies DesktopTexts;
