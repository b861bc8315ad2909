import type { DesktopTexts } from "../../texts";

// The collection library's signed-out invitation.
export default {
  desktop: {
    qrLogin: {
      description: "Entre para sincronizar seus projetos, clipes e coleções entre dispositivos.",
    },
  },
} satisfies DesktopTexts;
