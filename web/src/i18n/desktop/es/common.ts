import type { DesktopTexts } from "../../texts";

// Buttons shared by the shell's sheets and dialogs.
export default {
  desktop: {
    common: {
      close: "Cerrar",
      continue: "Continuar",
      done: "Listo",
      notNow: "Ahora no",
      sendCode: "Enviar código",
      sendAgain: "Reenviar",
      seconds: "{{seconds}} s",
      sending: "Enviando…",
      signingIn: "Iniciando sesión…",
      signOut: "Cerrar sesión",
    },
  },
} satisfies DesktopTexts;
