import type { PackTexts } from "../namespaces";

// The works library: filters, the recently deleted bin, clip cards and their removal.
export default {
  drama: {
    gallery: {
      filterAll: "Todo",
    },
    trash: {
      entry: "Eliminados recientemente",
      daysLeft_one: "Queda {{count}} día",
      daysLeft_other: "Quedan {{count}} días",
      confirmTitle: "¿Mover a Eliminados recientemente?",
      confirmBody:
        "Puedes recuperarlo en 30 días desde Eliminados recientemente. Los créditos no se reembolsan.",
      restore: "Restaurar",
      empty: "No hay nada aquí. Los dramas eliminados esperan aquí 30 días.",
    },
    clip: {
      railFallback: "Clip rápido · {{when}}",
      railUntitled: "Clip sin título",
      failedRefundedBadge: "Créditos reembolsados por completo",
      taskRunning: "Generando…",
      promptLabel: "Indicación",
    },
    works: {
      removeTitle: "¿Eliminar «{{title}}»?",
      removeTitlePlain: "¿Eliminar este clip?",
      removeBody: "No podrás restaurarlo tú mismo y los créditos gastados no se reembolsan.",
      removed: "Eliminado",
    },
    common: {
      episodeN: "Episodio {{n}}",
    },
    export: {
      failed: "Error al exportar; inténtalo de nuevo",
    },
  },
  common: {
    yiji: {
      expandMore: "Ver más",
      collapse: "Ver menos",
    },
  },
} satisfies PackTexts;
