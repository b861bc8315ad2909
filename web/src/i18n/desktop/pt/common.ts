import type { DesktopTexts } from "../../texts";

// Buttons shared by the shell's sheets and dialogs.
export default {
  desktop: {
    common: {
      close: "Fechar",
      continue: "Continuar",
      done: "Concluído",
      notNow: "Agora não",
      sendCode: "Enviar código",
      sendAgain: "Reenviar",
      seconds: "{{seconds}} s",
      sending: "Enviando…",
      signingIn: "Entrando…",
      signOut: "Sair",
    },
  },
} satisfies DesktopTexts;
