import type { DesktopTexts } from "../../texts";

// Buttons shared by the shell's sheets and dialogs.
export default {
  desktop: {
    common: {
      close: "关闭",
      continue: "继续",
      done: "完成",
      notNow: "暂不",
      sendCode: "发送验证码",
      sendAgain: "重新发送",
      seconds: "{{seconds}} 秒",
      sending: "发送中…",
      signingIn: "登录中…",
      signOut: "退出登录",
    },
  },
} satisfies DesktopTexts;
