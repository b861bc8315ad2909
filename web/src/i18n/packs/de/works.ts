import type { PackTexts } from "../namespaces";

// The works library: filters, the recently deleted bin, clip cards and their removal.
export default {
  drama: {
    gallery: {
      filterAll: "Alle",
    },
    trash: {
      entry: "Zuletzt gelöscht",
      daysLeft_one: "Noch {{count}} Tag",
      daysLeft_other: "Noch {{count}} Tage",
      confirmTitle: "In „Zuletzt gelöscht“ verschieben?",
      confirmBody:
        "Innerhalb von 30 Tagen kannst du es aus „Zuletzt gelöscht“ zurückholen. Credits werden nicht erstattet.",
      restore: "Wiederherstellen",
      empty: "Hier ist nichts. Gelöschte Dramen bleiben 30 Tage hier.",
    },
    clip: {
      railFallback: "Schnellclip · {{when}}",
      railUntitled: "Clip ohne Titel",
      failedRefundedBadge: "Credits vollständig erstattet",
      taskRunning: "Wird erstellt…",
      promptLabel: "Prompt-Text",
    },
    works: {
      removeTitle: "„{{title}}“ entfernen?",
      removeTitlePlain: "Diesen Clip entfernen?",
      removeBody:
        "Du kannst ihn nicht selbst wiederherstellen, und die verbrauchten Credits werden nicht erstattet.",
      removed: "Entfernt",
    },
    common: {
      episodeN: "Folge {{n}}",
    },
    export: {
      failed: "Export fehlgeschlagen – bitte erneut versuchen",
    },
  },
  common: {
    yiji: {
      expandMore: "Mehr anzeigen",
      collapse: "Weniger anzeigen",
    },
  },
} satisfies PackTexts;
