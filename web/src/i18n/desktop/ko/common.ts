import type { DesktopTexts } from "../../texts";

// Buttons shared by the shell's sheets and dialogs.
export default {
  desktop: {
    common: {
      close: "닫기",
      continue: "계속",
      done: "완료",
      notNow: "나중에",
      sendCode: "코드 보내기",
      sendAgain: "다시 보내기",
      seconds: "{{seconds}}초",
      sending: "보내는 중…",
      signingIn: "로그인 중…",
      signOut: "로그아웃",
    },
  },
} satisfies DesktopTexts;
