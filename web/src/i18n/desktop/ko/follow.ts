import type { DesktopTexts } from "../../texts";

// The line a followed read shows while the service cannot be reached and it keeps trying.
export default {
  desktop: {
    follow: {
      reconnecting: "연결이 끊겼습니다. 다시 연결하는 중…",
    },
  },
} satisfies DesktopTexts;
