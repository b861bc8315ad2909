import type { DesktopTexts } from "../../texts";

// The collection library's signed-out invitation.
export default {
  desktop: {
    qrLogin: {
      description: "로그인하면 프로젝트, 클립, 컬렉션을 여러 기기에서 동기화할 수 있습니다.",
    },
  },
} satisfies DesktopTexts;
