import type { PackTexts } from "../namespaces";

// The works library: filters, the recently deleted bin, clip cards and their removal.
export default {
  drama: {
    gallery: {
      filterAll: "Tout",
    },
    trash: {
      entry: "Supprimés récemment",
      daysLeft_one: "{{count}} jour restant",
      daysLeft_other: "{{count}} jours restants",
      confirmTitle: "Placer dans Supprimés récemment ?",
      confirmBody:
        "Vous pouvez le récupérer pendant 30 jours depuis Supprimés récemment. Les crédits ne sont pas remboursés.",
      restore: "Restaurer",
      empty: "Rien ici. Les drames supprimés y restent 30 jours.",
    },
    clip: {
      railFallback: "Clip rapide · {{when}}",
      railUntitled: "Clip sans titre",
      failedRefundedBadge: "Crédits intégralement remboursés",
      taskRunning: "Génération…",
      promptLabel: "Consigne",
    },
    works: {
      removeTitle: "Supprimer « {{title}} » ?",
      removeTitlePlain: "Supprimer ce clip ?",
      removeBody:
        "Vous ne pourrez pas le restaurer vous-même, et les crédits dépensés ne sont pas remboursés.",
      removed: "Supprimé",
    },
    common: {
      episodeN: "Épisode {{n}}",
    },
    export: {
      failed: "Échec de l'export — réessayez",
    },
  },
  common: {
    yiji: {
      expandMore: "Voir plus",
      collapse: "Voir moins",
    },
  },
} satisfies PackTexts;
