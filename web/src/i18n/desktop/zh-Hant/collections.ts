import type { DesktopTexts } from "../../texts";

// The collection library's signed-out invitation.
export default {
  desktop: {
    qrLogin: {
      description: "登入後即可在各裝置間同步你的專案、短片和合集。",
    },
  },
} satisfies DesktopTexts;
