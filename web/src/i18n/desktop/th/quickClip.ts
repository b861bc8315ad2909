import type { DesktopTexts } from "../../texts";

// The quick clip's template strip and where finished clips are kept.
export default {
  desktop: {
    works: {
      historyLocation: "ทุกคลิปที่คุณสร้างจะเก็บไว้ใน ผลงาน → คลิปด่วน",
      openClips: "เปิดคลิปของฉัน",
      saveFailed: "บันทึกไฟล์ลงเครื่องไม่สำเร็จ ลองอีกครั้ง",
      fileSource: "จากไฟล์ในเครื่อง",
    },
    quickClipTemplates: {
      title: "เริ่มจากเทมเพลต",
      previewUnavailable: "ยังไม่มีตัวอย่าง",
      useTemplate: "ใช้",
      back: "เทมเพลตก่อนหน้า",
      forward: "เทมเพลตเพิ่มเติม",
    },
  },
} satisfies DesktopTexts;
