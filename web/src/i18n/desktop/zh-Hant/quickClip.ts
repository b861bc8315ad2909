import type { DesktopTexts } from "../../texts";

// The quick clip's template strip and where finished clips are kept.
export default {
  desktop: {
    works: {
      historyLocation: "你拍的每支短片都保存在「作品 → 快速短片」中。",
      openClips: "開啟我的短片",
      saveFailed: "無法儲存到本機，請重試。",
      fileSource: "來自本機檔案",
    },
    quickClipTemplates: {
      title: "從範本開始",
      previewUnavailable: "暫無預覽",
      useTemplate: "使用",
      back: "前面的範本",
      forward: "更多範本",
    },
  },
} satisfies DesktopTexts;
