import type { DesktopTexts } from "../../texts";

// The shell's navigation, project rail, palette, status-line messages and its stand-ins for
// screens that a version does not have yet.
export default {
  desktop: {
    nav: {
      commands: "คำสั่ง",
      account: "บัญชีและการตั้งค่า",
    },
    rail: {
      workspace: "พื้นที่ทำงาน",
      find: "ค้นหาทุกอย่าง",
      cloudConnected: "เชื่อมต่อคลาวด์แล้ว",
      cloudSynced_one: "ซิงค์ผลงานบนคลาวด์แล้ว {{count}} รายการ",
      cloudSynced_other: "ซิงค์ผลงานบนคลาวด์แล้ว {{count}} รายการ",
      localPreview: "ฉบับร่างในเครื่อง",
      cloudAfterSignIn: "ลงชื่อเข้าใช้เพื่อซิงค์ผลงานบนคลาวด์ของคุณ",
    },
    palette: {
      label: "แผงคำสั่ง",
      placeholder: "ไปยังผลงานหรือคำสั่ง…",
      none: "ไม่พบผลงานหรือคำสั่งที่ตรงกัน",
      action: "การทำงาน",
      navigate: "นำทาง",
      settings: "การตั้งค่า",
      production: "ผลงาน",
      open: "เปิด",
      toggle: "แสดงหรือซ่อน",
    },
    toast: {
      connected_one: "เชื่อมต่ออย่างปลอดภัย · พบผลงานบนคลาวด์: {{count}} รายการ",
      connected_other: "เชื่อมต่ออย่างปลอดภัย · พบผลงานบนคลาวด์: {{count}} รายการ",
      disconnected: "ออกจากระบบแล้ว ฉบับร่างในเครื่องยังใช้งานได้",
      draft: "สร้างฉบับร่างบนคอมพิวเตอร์เครื่องนี้แล้ว ไม่มีการใช้เครดิต",
    },
    library: {
      allWork: "ผลงานทั้งหมด",
    },
    studio: {
      preview: "ตัวอย่าง",
    },
    studioEmpty: {
      states: {
        cloudReadFailed: {
          body: "ยังคงแสดงตอนล่าสุดที่ทราบ ลองรีเฟรชรายละเอียดอีกครั้ง",
        },
        localDraft: {
          body: "คุณลงชื่อเข้าใช้แล้ว ฉบับร่างที่บันทึกไว้นี้ยังไม่ได้ส่งขึ้นคลาวด์และยังสร้างไม่ได้",
        },
      },
    },
    accountDeletion: {
      scheduledNotice: "กำหนดการลบ Sorvanta แล้ว ผลิตภัณฑ์ Veltrop อื่นของคุณไม่เปลี่ยนแปลง",
    },
    crash: {
      title: "Sorvanta Studio พบปัญหา",
      body: "โหลดหน้าต่างใหม่ หากยังพบปัญหาอีก ให้เริ่มใหม่จากพื้นที่ทำงานว่าง",
      reload: "โหลดใหม่",
      reset: "เริ่มจากพื้นที่ทำงานว่าง",
    },
  },
} satisfies DesktopTexts;
