import type { DesktopTexts } from "../../texts";

// The page's landmarks and skip link, and why a dialog cannot be closed right now.
export default {
  desktop: {
    landmarks: {
      skipToMain: "Aller au contenu principal",
      sidebar: "Navigation du studio",
      projects: "Projets",
    },
    dialog: {
      closeWhileBusy: "Pourra être fermé une fois l’étape en cours terminée",
    },
  },
} satisfies DesktopTexts;
