import type { PackTexts } from "../namespaces";

// The works library: filters, the recently deleted bin, clip cards and their removal.
export default {
  drama: {
    gallery: {
      filterAll: "全部",
    },
    trash: {
      entry: "最近删除",
      daysLeft_one: "剩余 {{count}} 天",
      daysLeft_other: "剩余 {{count}} 天",
      confirmTitle: "移到最近删除？",
      confirmBody: "30 天内可在“最近删除”中找回。已消耗的积分不予退还。",
      restore: "恢复",
      empty: "这里是空的。删除的短剧会在这里保留 30 天。",
    },
    clip: {
      railFallback: "快拍 · {{when}}",
      railUntitled: "未命名短片",
      failedRefundedBadge: "积分已全额退还",
      taskRunning: "生成中…",
      promptLabel: "提示词",
    },
    works: {
      removeTitle: "删除“{{title}}”？",
      removeTitlePlain: "删除这条短片？",
      removeBody: "删除后你无法自行恢复，已消耗的积分也不会退还。",
      removed: "已删除",
    },
    common: {
      episodeN: "第 {{n}} 集",
    },
    export: {
      failed: "导出失败，请重试",
    },
  },
  common: {
    yiji: {
      expandMore: "展开",
      collapse: "收起",
    },
  },
} satisfies PackTexts;
