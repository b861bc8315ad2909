import type { PackTexts } from "../namespaces";

// The shell's navigation, creation paths, AI-consent question and shared labels.
export default {
  drama: {
    tabs: {
      create: "สร้าง",
      works: "ผลงาน",
    },
    cast: {
      title: "นักแสดงของฉัน",
    },
    works: {
      dramaKind: "ละคร",
      clipKind: "คลิปด่วน",
      collectionKind: "คอลเลกชัน",
    },
    home: {
      creationEyebrow: "เลือกวิธีถ่ายทำ",
      creationHint: "ตามผลลัพธ์และระดับการควบคุม",
      clipTag: "เริ่มที่นี่",
      ctaClip: "ถ่ายคลิปหนึ่งคลิป",
      ctaClipSub: "พรอมต์หรือรูปภาพเดียวกลายเป็นวิดีโอสั้น",
      stepTag: "ควบคุมเต็มที่",
      ctaDirector: "โหมดผู้กำกับ",
      ctaDirectorSub: "บท → สตอรีบอร์ด → วิดีโอ",
      ctaDrama: "สร้างละครทั้งเรื่อง",
      ctaDramaSub: "เลือกแนวและตัวเอก แล้วเราจะเขียนและถ่ายทำทุกตอน",
    },
    gallery: {
      statusReview: "รอตรวจทาน",
      statusCompleted: "เสร็จสมบูรณ์",
      filterOngoing: "กำลังผลิต",
    },
    series: {
      draft: "ฉบับร่าง",
    },
    common: {
      netRetry: "เครือข่ายขัดข้อง โปรดลองอีกครั้ง",
      generating: "กำลังสร้าง",
      subtitles: "คำบรรยาย",
      muteOn: "ปิดเสียงอยู่",
      muteOff: "เสียง",
      delete: "ลบ",
      cancel: "ยกเลิก",
    },
    aiConsent: {
      title: "เกี่ยวกับการสร้างด้วย AI",
      intro: "Sorvanta ใช้โมเดล AI เปลี่ยนไอเดีย บท และรูปภาพของคุณให้เป็นบท ภาพ เสียงพากย์ และวิดีโอ",
      dataText: "สิ่งที่คุณป้อนและอัปโหลดจะส่งไปยังผู้ให้บริการ AI ของเราเพื่อสร้างผลงานของคุณเท่านั้น",
      guard1: "เนื้อหาของคุณจะไม่ถูกใช้ฝึกโมเดลสาธารณะ",
      guard2: "คุณลบโปรเจกต์และไฟล์ที่อัปโหลดได้ทุกเมื่อ",
      guard3: "เนื้อหาที่สร้างขึ้นเป็นของคุณภายใต้ข้อกำหนดการให้บริการ",
      decline: "ไว้ทีหลัง",
      agree: "ยอมรับและดำเนินการต่อ",
    },
  },
  showcase: {
    tab: "โชว์เคส",
  },
  academy: {
    navigationTitle: "สถาบัน",
  },
  mine: {
    menu: {
      agreement: "ข้อกำหนด",
      privacy: "ความเป็นส่วนตัว",
      feedback: "ความช่วยเหลือ",
      settings: "การตั้งค่า",
    },
  },
  common: {
    normal: {
      unknownError: "เกิดข้อผิดพลาด",
      loading: "กำลังโหลด...",
    },
  },
} satisfies PackTexts;
