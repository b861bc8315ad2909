import type { DesktopTexts } from "../../texts";

// The page's landmarks and skip link, and why a dialog cannot be closed right now.
export default {
  desktop: {
    landmarks: {
      skipToMain: "Zum Hauptinhalt springen",
      sidebar: "Studio-Navigation",
      projects: "Projekte",
    },
    dialog: {
      closeWhileBusy: "Lässt sich schließen, sobald der aktuelle Schritt fertig ist",
    },
  },
} satisfies DesktopTexts;
