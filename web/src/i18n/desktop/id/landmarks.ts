import type { DesktopTexts } from "../../texts";

// The page's landmarks and skip link, and why a dialog cannot be closed right now.
export default {
  desktop: {
    landmarks: {
      skipToMain: "Lompat ke konten utama",
      sidebar: "Navigasi studio",
      projects: "Proyek",
    },
    dialog: {
      closeWhileBusy: "Dapat ditutup setelah langkah saat ini selesai",
    },
  },
} satisfies DesktopTexts;
