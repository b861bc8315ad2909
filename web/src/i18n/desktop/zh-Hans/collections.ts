import type { DesktopTexts } from "../../texts";

// The collection library's signed-out invitation.
export default {
  desktop: {
    qrLogin: {
      description: "登录后即可在各设备间同步你的项目、短片和合集。",
    },
  },
} satisfies DesktopTexts;
