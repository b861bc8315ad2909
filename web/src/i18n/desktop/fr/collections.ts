import type { DesktopTexts } from "../../texts";

// The collection library's signed-out invitation.
export default {
  desktop: {
    qrLogin: {
      description:
        "Connectez-vous pour synchroniser vos projets, clips et collections sur tous vos appareils.",
    },
  },
} satisfies DesktopTexts;
