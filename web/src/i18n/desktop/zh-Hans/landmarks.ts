import type { DesktopTexts } from "../../texts";

// The page's landmarks and skip link, and why a dialog cannot be closed right now.
export default {
  desktop: {
    landmarks: {
      skipToMain: "跳到主要内容",
      sidebar: "工作室导航",
      projects: "项目",
    },
    dialog: {
      closeWhileBusy: "当前步骤完成后才能关闭",
    },
  },
} satisfies DesktopTexts;
