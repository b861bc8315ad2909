import type { DesktopTexts } from "../../texts";

// Creating a drama: adaptation notes, the budget confirmation, local drafts and episode numbers.
export default {
  desktop: {
    novelImport: {
      requirementsHelp_one: "อย่าวางต้นฉบับที่นี่ บันทึกการดัดแปลงเว้นว่างได้และต้องไม่เกิน {{count}} ตัวอักษร",
      requirementsHelp_other: "อย่าวางต้นฉบับที่นี่ บันทึกการดัดแปลงเว้นว่างได้และต้องไม่เกิน {{count}} ตัวอักษร",
      requirementsTooLong_one:
        "บันทึกนี้เกิน {{count}} ตัวอักษร เราเก็บข้อความของคุณไว้แล้ว หากนี่คือต้นฉบับ ให้บันทึกเป็น .txt แล้วใช้ เลือกไฟล์",
      requirementsTooLong_other:
        "บันทึกนี้เกิน {{count}} ตัวอักษร เราเก็บข้อความของคุณไว้แล้ว หากนี่คือต้นฉบับ ให้บันทึกเป็น .txt แล้วใช้ เลือกไฟล์",
      missingSource: "เลือกไฟล์ .txt, .md หรือ .docx เพื่อดัดแปลง แล้วจัดบทให้เป็นตอน",
      signedOutHint: "ลงชื่อเข้าใช้เพื่อนำเข้าเอกสาร ระหว่างนี้บันทึกของคุณจะเป็นฉบับร่างในเครื่อง",
    },
    episodeBudget: {
      currentCharge: "ตัดตอนนี้",
      laterCharge_one: "ขั้นต่อไป: ประมาณ {{count}} เครดิต ตัดเมื่อแต่ละขั้นเริ่ม",
      laterCharge_other: "ขั้นต่อไป: ประมาณ {{count}} เครดิต ตัดเมื่อแต่ละขั้นเริ่ม",
      balance_one: "มี {{count}} เครดิตที่ใช้ได้",
      balance_other: "มี {{count}} เครดิตที่ใช้ได้",
      balanceUnknown: "ไม่สามารถรีเฟรชยอดคงเหลือได้ ระบบจะตรวจสอบก่อนตัดเครดิตทุกครั้ง",
      estimateUnavailable: "ยังประเมินราคาทั้งตอนไม่ได้ คุณดำเนินการต่อได้ ขั้นต่อไปจะใช้ราคาที่เสนอของแต่ละขั้น",
      formChanged: "เรื่องหรือการตั้งค่าของคุณเปลี่ยนไป โปรดตรวจงบประมาณที่อัปเดตแล้วลองอีกครั้ง",
      confirmTitle: "ยืนยันการสร้าง",
      autoReady: "เมื่อยืนยัน ทุกขั้นจะทำงานเองจนจบตอน",
      stepReady: "เมื่อยืนยัน ระบบจะเขียนโครงเรื่องก่อน แล้วคุณอนุมัติขั้นต่อ ๆ ไปเอง",
    },
    creation: {
      localDraft: "บันทึกในเครื่องก่อน ยังไม่สร้างและยังไม่ใช้เครดิต",
      createDraft: "สร้างฉบับร่าง",
    },
    common: {
      back: "ย้อนกลับ",
    },
  },
} satisfies DesktopTexts;
