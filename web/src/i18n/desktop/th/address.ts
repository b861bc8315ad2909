import type { DesktopTexts } from "../../texts";

// An address the desktop could not open: said in a readable place, with the address to copy.
export default {
  desktop: {
    address: {
      notOpened: "เปิดที่อยู่นี้ด้วยเบราว์เซอร์ไม่ได้ คัดลอกแล้วเปิดในเบราว์เซอร์ด้วยตัวเอง",
      missing: "รุ่นนี้ไม่มีที่อยู่ของหน้านี้",
      label: "ที่อยู่",
      copy: "คัดลอกที่อยู่",
      copied: "คัดลอกแล้ว",
    },
  },
} satisfies DesktopTexts;
