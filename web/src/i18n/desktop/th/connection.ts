import type { DesktopTexts } from "../../texts";

// The connection sheet: sign-in picker, code fields and the language setting.
export default {
  desktop: {
    account: {
      kicker: "บัญชี Sorvanta",
      title: "บัญชีและการตั้งค่า",
      localTitle: "ลงชื่อเข้าใช้ Sorvanta",
      localDesc: "ดำเนินการต่อด้วย Apple อีเมล หรือหมายเลขโทรศัพท์จีนแผ่นดินใหญ่",
      localDescWithoutPhone: "ดำเนินการต่อด้วย Apple หรืออีเมล",
      appleAction: "ลงชื่อเข้าใช้ด้วย Apple",
      emailMethod: "อีเมล",
      emailRegion: "ทั่วโลก",
      phoneMethod: "โทรศัพท์",
      email: "ที่อยู่อีเมล",
      phone: "โทรศัพท์จีนแผ่นดินใหญ่",
      emailPlaceholder: "chue@example.co.th",
      phonePlaceholder: "หมายเลข 11 หลัก",
      code: "รหัสยืนยัน",
      codePlaceholder: "กรอกรหัส",
      sentEmail: "ส่งรหัสแล้ว ตรวจสอบกล่องจดหมายแล้วกรอกด้านบน",
      sentPhone: "ส่งรหัสทาง SMS แล้ว กรอกด้านบน",
      oneCodeEmail: "รหัสเดียวใช้ลงชื่อเข้าใช้หรือสร้างบัญชีได้",
      mainlandOnly: "การยืนยันทาง SMS ตอนนี้รองรับเฉพาะจีนแผ่นดินใหญ่ (+86)",
      language: "ภาษา",
      languageDesc: "อินเทอร์เฟซและข้อความจากเซิร์ฟเวอร์จะใช้ภาษานี้",
      channelDevelopment: "รุ่นพัฒนา",
      channelDirect: "รุ่นจำหน่ายตรง",
      invalidEmail: "กรอกที่อยู่อีเมลที่ถูกต้อง",
      invalidPhone: "กรอกหมายเลขโทรศัพท์จีนแผ่นดินใหญ่ 11 หลักที่ถูกต้อง",
      missingCode: "กรอกรหัสยืนยันเพื่อดำเนินการต่อ",
      sendFailed: "ส่งรหัสยืนยันไม่ได้",
      signInFailed: "ลงชื่อเข้าใช้ Sorvanta ไม่ได้",
      appleUnavailable: "บิลด์นี้ใช้การลงชื่อเข้าใช้ด้วย Apple ไม่ได้ ตรวจสอบการลงนามนักพัฒนา Apple แล้วลองอีกครั้ง",
      systemKeyring: "พวงกุญแจของระบบ",
    },
    authPicker: {
      or: "หรือ",
      webBrowser: "เบราว์เซอร์ที่ปลอดภัย",
      nativeMac: "macOS แบบเนทีฟ",
    },
  },
} satisfies DesktopTexts;
