import type { DesktopTexts } from "../../texts";

// The collection library's signed-out invitation.
export default {
  desktop: {
    qrLogin: {
      description:
        "サインインすると、プロジェクト・クリップ・コレクションをデバイス間で同期できます。",
    },
  },
} satisfies DesktopTexts;
