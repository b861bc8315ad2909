import type { DesktopTexts } from "../../texts";

// The page's landmarks and skip link, and why a dialog cannot be closed right now.
export default {
  desktop: {
    landmarks: {
      skipToMain: "メインコンテンツへ移動",
      sidebar: "スタジオのナビゲーション",
      projects: "プロジェクト",
    },
    dialog: {
      closeWhileBusy: "現在のステップが終わると閉じられます",
    },
  },
} satisfies DesktopTexts;
