import type { PackTexts } from "../namespaces";

// The works library: filters, the recently deleted bin, clip cards and their removal.
export default {
  drama: {
    gallery: {
      filterAll: "Tudo",
    },
    trash: {
      entry: "Excluídos recentemente",
      daysLeft_one: "Falta {{count}} dia",
      daysLeft_other: "Faltam {{count}} dias",
      confirmTitle: "Mover para Excluídos recentemente?",
      confirmBody:
        "Você pode recuperá-lo em até 30 dias em Excluídos recentemente. Os créditos não são reembolsados.",
      restore: "Restaurar",
      empty: "Nada por aqui. Dramas excluídos ficam aqui por 30 dias.",
    },
    clip: {
      railFallback: "Clipe rápido · {{when}}",
      railUntitled: "Clipe sem título",
      failedRefundedBadge: "Créditos reembolsados integralmente",
      taskRunning: "Gerando…",
      promptLabel: "Prompt de texto",
    },
    works: {
      removeTitle: "Remover “{{title}}”?",
      removeTitlePlain: "Remover este clipe?",
      removeBody:
        "Você não poderá restaurá-lo por conta própria, e os créditos gastos não são reembolsados.",
      removed: "Removido",
    },
    common: {
      episodeN: "Episódio {{n}}",
    },
    export: {
      failed: "Falha ao exportar — tente de novo",
    },
  },
  common: {
    yiji: {
      expandMore: "Ver mais",
      collapse: "Ver menos",
    },
  },
} satisfies PackTexts;
