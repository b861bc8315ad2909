import type { PackTexts } from "../namespaces";

// The shell's navigation, creation paths, AI-consent question and shared labels.
export default {
  drama: {
    tabs: {
      create: "創作",
      works: "作品",
    },
    cast: {
      title: "我的角色",
    },
    works: {
      dramaKind: "短劇",
      clipKind: "快拍",
      collectionKind: "合集",
    },
    home: {
      creationEyebrow: "選擇拍攝方式",
      creationHint: "依產出與掌控程度選擇",
      clipTag: "從這裡開始",
      ctaClip: "拍一支短片",
      ctaClipSub: "一句提示或一張照片，就能生成短影片",
      stepTag: "完全掌控",
      ctaDirector: "導演模式",
      ctaDirectorSub: "劇本 → 分鏡 → 影片",
      ctaDrama: "製作完整短劇",
      ctaDramaSub: "選好類型與主角，我們來編寫並拍攝每一集",
    },
    gallery: {
      statusReview: "待審閱",
      statusCompleted: "已完成",
      filterOngoing: "製作中",
    },
    series: {
      draft: "草稿",
    },
    common: {
      netRetry: "網路不穩定，請再試一次。",
      generating: "生成中",
      subtitles: "字幕",
      muteOn: "已靜音",
      muteOff: "聲音",
      delete: "刪除",
      cancel: "取消",
    },
    aiConsent: {
      title: "關於 AI 生成",
      intro: "Sorvanta 使用 AI 模型，將你的創意、劇本和照片轉成劇本、畫面、配音與影片。",
      dataText: "你輸入與上傳的內容只會傳送給我們的 AI 服務供應商，用於製作你的作品。",
      guard1: "你的內容絕不會用於訓練公開模型。",
      guard2: "你可以隨時刪除你的專案與上傳內容。",
      guard3: "在服務條款範圍內，生成的內容歸你所有。",
      decline: "暫不",
      agree: "同意並繼續",
    },
  },
  showcase: {
    tab: "精選",
  },
  academy: {
    navigationTitle: "學院",
  },
  mine: {
    menu: {
      agreement: "使用條款",
      privacy: "隱私權政策",
      feedback: "說明",
      settings: "設定",
    },
  },
  common: {
    normal: {
      unknownError: "發生錯誤",
      loading: "載入中...",
    },
  },
} satisfies PackTexts;
