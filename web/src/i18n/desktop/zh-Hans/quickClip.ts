import type { DesktopTexts } from "../../texts";

// The quick clip's template strip and where finished clips are kept.
export default {
  desktop: {
    works: {
      historyLocation: "你拍的每条短片都保存在“作品 → 快速短片”中。",
      openClips: "打开我的短片",
      saveFailed: "无法保存到本地，请重试。",
      fileSource: "来自本地文件",
    },
    quickClipTemplates: {
      title: "从模板开始",
      previewUnavailable: "暂无预览",
      useTemplate: "使用",
      back: "前面的模板",
      forward: "更多模板",
    },
  },
} satisfies DesktopTexts;
