import type { DesktopTexts } from "../../texts";

// The collection library's signed-out invitation.
export default {
  desktop: {
    qrLogin: {
      description: "ลงชื่อเข้าใช้เพื่อซิงค์โปรเจกต์ คลิป และคอลเลกชันของคุณในทุกอุปกรณ์",
    },
  },
} satisfies DesktopTexts;
