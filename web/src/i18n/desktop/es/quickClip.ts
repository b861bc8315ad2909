import type { DesktopTexts } from "../../texts";

// The quick clip's template strip and where finished clips are kept.
export default {
  desktop: {
    works: {
      historyLocation: "Cada clip que haces se guarda en Obras → Clips rápidos.",
      openClips: "Abrir mis clips",
      saveFailed: "No se pudo guardar el archivo. Inténtalo de nuevo.",
      fileSource: "Desde un archivo local",
    },
    quickClipTemplates: {
      title: "Empieza con una plantilla",
      previewUnavailable: "Aún sin vista previa",
      useTemplate: "Usar",
      back: "Plantillas anteriores",
      forward: "Más plantillas",
    },
  },
} satisfies DesktopTexts;
