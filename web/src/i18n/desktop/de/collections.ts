import type { DesktopTexts } from "../../texts";

// The collection library's signed-out invitation.
export default {
  desktop: {
    qrLogin: {
      description:
        "Melde dich an, um deine Projekte, Clips und Sammlungen geräteübergreifend zu synchronisieren.",
    },
  },
} satisfies DesktopTexts;
