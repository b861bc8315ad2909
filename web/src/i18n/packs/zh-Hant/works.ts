import type { PackTexts } from "../namespaces";

// The works library: filters, the recently deleted bin, clip cards and their removal.
export default {
  drama: {
    gallery: {
      filterAll: "全部",
    },
    trash: {
      entry: "最近刪除",
      daysLeft_one: "剩餘 {{count}} 天",
      daysLeft_other: "剩餘 {{count}} 天",
      confirmTitle: "移到最近刪除？",
      confirmBody: "30 天內可在「最近刪除」中找回。已消耗的點數不予退還。",
      restore: "復原",
      empty: "這裡是空的。刪除的短劇會在這裡保留 30 天。",
    },
    clip: {
      railFallback: "快拍 · {{when}}",
      railUntitled: "未命名短片",
      failedRefundedBadge: "點數已全額退還",
      taskRunning: "生成中…",
      promptLabel: "提示詞",
    },
    works: {
      removeTitle: "刪除「{{title}}」？",
      removeTitlePlain: "刪除這支短片？",
      removeBody: "刪除後你無法自行復原，已消耗的點數也不會退還。",
      removed: "已刪除",
    },
    common: {
      episodeN: "第 {{n}} 集",
    },
    export: {
      failed: "匯出失敗，請再試一次",
    },
  },
  common: {
    yiji: {
      expandMore: "展開",
      collapse: "收合",
    },
  },
} satisfies PackTexts;
