import type { PackTexts } from "../namespaces";

// The works library: filters, the recently deleted bin, clip cards and their removal.
export default {
  drama: {
    gallery: {
      filterAll: "ทั้งหมด",
    },
    trash: {
      entry: "ลบล่าสุด",
      daysLeft_one: "เหลือ {{count}} วัน",
      daysLeft_other: "เหลือ {{count}} วัน",
      confirmTitle: "ย้ายไปที่ลบล่าสุดไหม",
      confirmBody: "คุณกู้คืนได้ภายใน 30 วันจากลบล่าสุด เครดิตจะไม่ได้รับคืน",
      restore: "กู้คืน",
      empty: "ไม่มีอะไรที่นี่ ละครที่ลบจะอยู่ที่นี่ 30 วัน",
    },
    clip: {
      railFallback: "คลิปด่วน · {{when}}",
      railUntitled: "คลิปไม่มีชื่อ",
      failedRefundedBadge: "คืนเครดิตเต็มจำนวนแล้ว",
      taskRunning: "กำลังสร้าง…",
      promptLabel: "พรอมต์",
    },
    works: {
      removeTitle: "ลบ “{{title}}” ไหม",
      removeTitlePlain: "ลบคลิปนี้ไหม",
      removeBody: "คุณจะกู้คืนเองไม่ได้ และเครดิตที่ใช้ไปจะไม่ได้รับคืน",
      removed: "ลบแล้ว",
    },
    common: {
      episodeN: "ตอนที่ {{n}}",
    },
    export: {
      failed: "ส่งออกไม่สำเร็จ โปรดลองอีกครั้ง",
    },
  },
  common: {
    yiji: {
      expandMore: "ดูเพิ่มเติม",
      collapse: "ย่อ",
    },
  },
} satisfies PackTexts;
