import type { DesktopTexts } from "../../texts";

// The collection library's signed-out invitation.
export default {
  desktop: {
    qrLogin: {
      description:
        "Inicia sesión para sincronizar tus proyectos, clips y colecciones entre dispositivos.",
    },
  },
} satisfies DesktopTexts;
