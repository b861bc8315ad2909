import type { DesktopTexts } from "../../texts";

// Buttons shared by the shell's sheets and dialogs.
export default {
  desktop: {
    common: {
      close: "Fermer",
      continue: "Continuer",
      done: "Terminé",
      notNow: "Plus tard",
      sendCode: "Envoyer le code",
      sendAgain: "Renvoyer",
      seconds: "{{seconds}} s",
      sending: "Envoi…",
      signingIn: "Connexion…",
      signOut: "Se déconnecter",
    },
  },
} satisfies DesktopTexts;
