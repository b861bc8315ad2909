import type { DesktopTexts } from "../../texts";

// The page's landmarks and skip link, and why a dialog cannot be closed right now.
export default {
  desktop: {
    landmarks: {
      skipToMain: "Saltar al contenido principal",
      sidebar: "Navegación del estudio",
      projects: "Proyectos",
    },
    dialog: {
      closeWhileBusy: "Se podrá cerrar cuando termine el paso en curso",
    },
  },
} satisfies DesktopTexts;
