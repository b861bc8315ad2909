import type { DesktopTexts } from "../../texts";

// The page's landmarks and skip link, and why a dialog cannot be closed right now.
export default {
  desktop: {
    landmarks: {
      skipToMain: "跳到主要內容",
      sidebar: "工作室導覽",
      projects: "專案",
    },
    dialog: {
      closeWhileBusy: "目前步驟完成後才能關閉",
    },
  },
} satisfies DesktopTexts;
