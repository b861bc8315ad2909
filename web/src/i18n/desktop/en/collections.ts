import type { DesktopTexts } from "../../texts";

// The collection library's signed-out invitation.
export default {
  desktop: {
    qrLogin: {
      description: "Sign in to sync your projects, clips and collections across devices.",
    },
  },
} satisfies DesktopTexts;
