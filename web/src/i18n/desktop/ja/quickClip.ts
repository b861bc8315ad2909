import type { DesktopTexts } from "../../texts";

// The quick clip's template strip and where finished clips are kept.
export default {
  desktop: {
    works: {
      historyLocation: "作成したクリップはすべて「作品 → クイッククリップ」に保存されます。",
      openClips: "マイクリップを開く",
      saveFailed: "ファイルを保存できませんでした。もう一度お試しください。",
      fileSource: "ローカルファイルから",
    },
    quickClipTemplates: {
      title: "テンプレートから始める",
      previewUnavailable: "プレビューはまだありません",
      useTemplate: "使う",
      back: "前のテンプレート",
      forward: "ほかのテンプレート",
    },
  },
} satisfies DesktopTexts;
