import type { DesktopTexts } from "../../texts";

// The quick clip's template strip and where finished clips are kept.
export default {
  desktop: {
    works: {
      historyLocation: "Chaque clip que vous créez est rangé dans Œuvres → Clips rapides.",
      openClips: "Ouvrir mes clips",
      saveFailed: "Impossible d’enregistrer le fichier. Réessayez.",
      fileSource: "Depuis un fichier local",
    },
    quickClipTemplates: {
      title: "Partir d’un modèle",
      previewUnavailable: "Pas encore d’aperçu",
      useTemplate: "Utiliser",
      back: "Modèles précédents",
      forward: "Plus de modèles",
    },
  },
} satisfies DesktopTexts;
