import type { DesktopTexts } from "../../texts";

// Buttons shared by the shell's sheets and dialogs.
export default {
  desktop: {
    common: {
      close: "Schließen",
      continue: "Weiter",
      done: "Fertig",
      notNow: "Nicht jetzt",
      sendCode: "Code senden",
      sendAgain: "Erneut senden",
      seconds: "{{seconds}} s",
      sending: "Wird gesendet…",
      signingIn: "Anmeldung läuft…",
      signOut: "Abmelden",
    },
  },
} satisfies DesktopTexts;
