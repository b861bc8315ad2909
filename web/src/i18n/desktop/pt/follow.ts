import type { DesktopTexts } from "../../texts";

// The line a followed read shows while the service cannot be reached and it keeps trying.
export default {
  desktop: {
    follow: {
      reconnecting: "Conexão perdida. Reconectando…",
    },
  },
} satisfies DesktopTexts;
