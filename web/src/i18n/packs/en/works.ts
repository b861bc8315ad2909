import type { PackTexts } from "../namespaces";

// The works library: filters, the recently deleted bin, clip cards and their removal.
export default {
  drama: {
    gallery: {
      filterAll: "All",
    },
    trash: {
      entry: "Recently Deleted",
      daysLeft_one: "{{count}} day left",
      daysLeft_other: "{{count}} days left",
      confirmTitle: "Move to Recently Deleted?",
      confirmBody:
        "You can get it back within 30 days from Recently Deleted. Credits are not refunded.",
      restore: "Restore",
      empty: "Nothing here. Deleted dramas wait here for 30 days.",
    },
    clip: {
      railFallback: "Quick clip · {{when}}",
      railUntitled: "Untitled clip",
      failedRefundedBadge: "Credits refunded in full",
      taskRunning: "Generating…",
      promptLabel: "Prompt",
    },
    works: {
      removeTitle: "Remove “{{title}}”?",
      removeTitlePlain: "Remove this clip?",
      removeBody:
        "You won't be able to restore it yourself, and the credits spent aren't refunded.",
      removed: "Removed",
    },
    common: {
      episodeN: "Episode {{n}}",
    },
    export: {
      failed: "Export failed — try again",
    },
  },
  common: {
    yiji: {
      expandMore: "Show more",
      collapse: "Show less",
    },
  },
} satisfies PackTexts;
