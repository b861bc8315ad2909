import type { DesktopTexts } from "../../texts";

// Buttons shared by the shell's sheets and dialogs.
export default {
  desktop: {
    common: {
      close: "閉じる",
      continue: "続ける",
      done: "完了",
      notNow: "今はしない",
      sendCode: "コードを送信",
      sendAgain: "再送信",
      seconds: "{{seconds}}秒",
      sending: "送信中…",
      signingIn: "サインイン中…",
      signOut: "サインアウト",
    },
  },
} satisfies DesktopTexts;
