import type { DesktopTexts } from "../../texts";

// The quick clip's template strip and where finished clips are kept.
export default {
  desktop: {
    works: {
      historyLocation: "Cada clipe que você faz fica em Obras → Clipes rápidos.",
      openClips: "Abrir meus clipes",
      saveFailed: "Não foi possível salvar o arquivo. Tente de novo.",
      fileSource: "De um arquivo local",
    },
    quickClipTemplates: {
      title: "Comece com um modelo",
      previewUnavailable: "Ainda sem prévia",
      useTemplate: "Usar",
      back: "Modelos anteriores",
      forward: "Mais modelos",
    },
  },
} satisfies DesktopTexts;
