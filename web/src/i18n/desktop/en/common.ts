import type { DesktopTexts } from "../../texts";

// Buttons shared by the shell's sheets and dialogs.
export default {
  desktop: {
    common: {
      close: "Close",
      continue: "Continue",
      done: "Done",
      notNow: "Not now",
      sendCode: "Send code",
      sendAgain: "Send again",
      seconds: "{{seconds}}s",
      sending: "Sending…",
      signingIn: "Signing in…",
      signOut: "Sign out",
    },
  },
} satisfies DesktopTexts;
