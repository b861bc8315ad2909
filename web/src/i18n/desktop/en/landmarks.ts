import type { DesktopTexts } from "../../texts";

// The page's landmarks and skip link, and why a dialog cannot be closed right now.
export default {
  desktop: {
    landmarks: {
      skipToMain: "Skip to main content",
      sidebar: "Studio navigation",
      projects: "Projects",
    },
    dialog: {
      closeWhileBusy: "Can be closed once the current step has finished",
    },
  },
} satisfies DesktopTexts;
