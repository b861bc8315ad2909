import type { DesktopTexts } from "../../texts";

// Buttons shared by the shell's sheets and dialogs.
export default {
  desktop: {
    common: {
      close: "關閉",
      continue: "繼續",
      done: "完成",
      notNow: "暫不",
      sendCode: "傳送驗證碼",
      sendAgain: "重新傳送",
      seconds: "{{seconds}} 秒",
      sending: "傳送中…",
      signingIn: "登入中…",
      signOut: "登出",
    },
  },
} satisfies DesktopTexts;
