import type { PackTexts } from "../namespaces";

// The works library: filters, the recently deleted bin, clip cards and their removal.
export default {
  drama: {
    gallery: {
      filterAll: "すべて",
    },
    trash: {
      entry: "最近削除した項目",
      daysLeft_one: "残り {{count}} 日",
      daysLeft_other: "残り {{count}} 日",
      confirmTitle: "最近削除した項目に移動しますか？",
      confirmBody: "30 日以内なら「最近削除した項目」から戻せます。クレジットは返金されません。",
      restore: "元に戻す",
      empty: "ここには何もありません。削除したドラマは 30 日間ここに残ります。",
    },
    clip: {
      railFallback: "クイッククリップ · {{when}}",
      railUntitled: "無題のクリップ",
      failedRefundedBadge: "クレジットは全額返金されました",
      taskRunning: "生成中…",
      promptLabel: "プロンプト",
    },
    works: {
      removeTitle: "「{{title}}」を削除しますか？",
      removeTitlePlain: "このクリップを削除しますか？",
      removeBody: "削除すると自分では元に戻せず、使ったクレジットも返金されません。",
      removed: "削除しました",
    },
    common: {
      episodeN: "第 {{n}} 話",
    },
    export: {
      failed: "書き出しに失敗しました。もう一度お試しください",
    },
  },
  common: {
    yiji: {
      expandMore: "もっと見る",
      collapse: "閉じる",
    },
  },
} satisfies PackTexts;
