import type { DesktopTexts } from "../../texts";

// The page's landmarks and skip link, and why a dialog cannot be closed right now.
export default {
  desktop: {
    landmarks: {
      skipToMain: "ข้ามไปยังเนื้อหาหลัก",
      sidebar: "การนำทางสตูดิโอ",
      projects: "โปรเจกต์",
    },
    dialog: {
      closeWhileBusy: "ปิดได้เมื่อขั้นตอนปัจจุบันเสร็จสิ้น",
    },
  },
} satisfies DesktopTexts;
