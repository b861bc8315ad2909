import type { DesktopTexts } from "../../texts";

// The page's landmarks and skip link, and why a dialog cannot be closed right now.
export default {
  desktop: {
    landmarks: {
      skipToMain: "본문으로 건너뛰기",
      sidebar: "스튜디오 탐색",
      projects: "프로젝트",
    },
    dialog: {
      closeWhileBusy: "현재 단계가 끝나면 닫을 수 있습니다",
    },
  },
} satisfies DesktopTexts;
