import type { DesktopTexts } from "../../texts";

// The works library: its heading, filters, clip history, empty states and exports.
export default {
  desktop: {
    works: {
      create: "ผลงานใหม่",
      saveLocal: "บันทึกลงเครื่อง",
      clipsSignInTitle: "ลงชื่อเข้าใช้เพื่อดูคลิปของคุณ",
      clipsSignInBody: "คลิปด่วนของคุณจะเก็บไว้กับบัญชี ดูได้จากทุกคอมพิวเตอร์ที่คุณใช้",
      empty: "เรื่องราวถัดไปของคุณเริ่มต้นที่นี่",
      emptyBody: "เริ่มสร้างละครหรือถ่ายคลิปด่วน ทุกอย่างที่คุณสร้างจะถูกเก็บไว้ที่นี่",
      moreActions: "การทำงานกับผลงาน",
      noExports: "ยังไม่มีไฟล์ที่พร้อมส่งออก",
      exportNotReady: "ไฟล์นี้ยังไม่พร้อม โปรดรีเฟรชแล้วลองอีกครั้ง",
      collectionsError: "โหลดคอลเลกชันไม่สำเร็จ ลองรีเฟรชดู",
      refresh: "รีเฟรช",
      typeFilter: "ประเภทผลงาน",
      statusFilter: "สถานะการผลิต",
    },
    quickClipHistory: {
      historyError: "โหลดประวัติคลิปด่วนไม่สำเร็จ ลองอีกครั้งเพื่อตรวจสอบงานของคุณ",
      olderError: "โหลดรายการก่อนหน้าไม่สำเร็จ โปรดลองอีกครั้ง",
      loadMore: "โหลดรายการก่อนหน้า",
      loadingMore: "กำลังโหลดรายการก่อนหน้า…",
      taskError: "รีเฟรชงานนี้ไม่สำเร็จ กำลังแสดงสถานะล่าสุดที่ทราบ",
    },
  },
} satisfies DesktopTexts;
