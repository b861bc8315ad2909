import type { DesktopTexts } from "../../texts";

// Buttons shared by the shell's sheets and dialogs.
export default {
  desktop: {
    common: {
      close: "ปิด",
      continue: "ดำเนินการต่อ",
      done: "เสร็จสิ้น",
      notNow: "ไว้ทีหลัง",
      sendCode: "ส่งรหัส",
      sendAgain: "ส่งอีกครั้ง",
      seconds: "{{seconds}} วิ",
      sending: "กำลังส่ง…",
      signingIn: "กำลังเข้าสู่ระบบ…",
      signOut: "ออกจากระบบ",
    },
  },
} satisfies DesktopTexts;
