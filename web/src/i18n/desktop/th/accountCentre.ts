import type { DesktopTexts } from "../../texts";

// The account centre's own texts: the membership panel, web billing, sign-out and deletion.
export default {
  desktop: {
    account: {
      version: "{{name}} {{version}} · {{platform}}",
      clearFailed: "ล้างเซสชันไม่สำเร็จ",
    },
    common: {
      disconnect: "ออกจากระบบ",
    },
    store: {
      title: "สมาชิกและเครดิต",
      websiteBadge: "Sorvanta บนเว็บ",
      directDesc: "ในรุ่นจำหน่ายตรง จัดการสมาชิกและเครดิตได้บนเว็บไซต์ Sorvanta",
      manageWeb: "จัดการบนเว็บ",
      shared: "สมาชิก โปรเจกต์ และเครดิตใช้ร่วมกันกับมือถือและเว็บ",
      appStoreBadge: "Mac App Store",
      appStoreDesc:
        "สมัครสมาชิกหรือเติมเครดิตด้วยการชำระเงินที่ปลอดภัยของ App Store โดย Apple แสดงราคาตามสกุลเงินท้องถิ่น",
      restore: "กู้คืนการซื้อ",
      restoring: "กำลังกู้คืน…",
      loading: "กำลังโหลดสินค้าใน App Store",
      subscriptions: "สมาชิก",
      credits: "แพ็กเครดิต",
      perMonth: "/ เดือน",
      buy: "ซื้อ",
      buying: "กำลังดำเนินการ…",
      active: "ใช้อยู่",
      points_one: "{{count}} เครดิต",
      points_other: "{{count}} เครดิต",
      purchaseSuccess: "ยืนยันการซื้อแล้ว บัญชีของคุณได้รับการอัปเดต",
      restoreSuccess_one: "กู้คืนการสมัครสมาชิก {{count}} รายการแล้ว",
      restoreSuccess_other: "กู้คืนการสมัครสมาชิก {{count}} รายการแล้ว",
      restoreNone: "ไม่พบการสมัครสมาชิกที่กู้คืนได้",
      deferred: "การซื้อนี้กำลังรอการอนุมัติ",
      unavailable: "ไม่สามารถซื้อผ่าน App Store บนคอมพิวเตอร์เครื่องนี้ได้",
      verificationPending:
        'Apple อาจรับชำระเงินแล้ว แต่การส่งมอบยังไม่เสร็จ สำหรับสมาชิกให้ใช้ "กู้คืนการซื้อ" สำหรับเครดิตให้ลองซื้อแพ็กเดิมอีกครั้ง',
      catalogFailed: "โหลดสินค้าจาก App Store ไม่ได้",
      purchaseFailed: "การซื้อไม่สำเร็จ คุณไม่ได้ถูกเรียกเก็บเงิน",
      restoreFailed: "กู้คืนการซื้อไม่ได้",
      retry: "ลองอีกครั้ง",
      secure: "Apple เป็นผู้ดำเนินการชำระเงิน Sorvanta จะตรวจสอบการส่งมอบก่อนปิดธุรกรรม",
    },
    storeWeb: {
      opening: "กำลังเปิดการจัดการบัญชีบนเว็บไซต์…",
      manualHint: "เว็บไซต์จะเปิดโดยไม่มีเซสชันจากเดสก์ท็อป โปรดลงชื่อเข้าใช้ที่นั่นเพื่อจัดการสมาชิกหรือเครดิต",
      manualAction: "ลงชื่อเข้าใช้บนเว็บไซต์เพื่อเติมเครดิต",
      authRequired: "โปรดลงชื่อเข้าใช้ก่อนเปิดการจัดการบัญชีบนเว็บไซต์",
      authExpired: "ยืนยันการลงชื่อเข้าใช้ไม่ได้ โปรดลงชื่อเข้าใช้อีกครั้งแล้วลองใหม่",
      network: "เชื่อมต่อการจัดการบัญชีบนเว็บไซต์ไม่ได้ โปรดตรวจสอบการเชื่อมต่อแล้วลองใหม่",
      browserFailed: "เปิดเบราว์เซอร์ไม่ได้ โปรดตรวจสอบเบราว์เซอร์เริ่มต้นแล้วลองใหม่",
      untrustedLink: "ตรวจสอบลิงก์เว็บไซต์ไม่ได้ โปรดอัปเดตแอปหรือติดต่อฝ่ายช่วยเหลือ",
      unavailable: "การจัดการบัญชีบนเว็บไซต์ใช้งานไม่ได้ในขณะนี้ โปรดลองใหม่ภายหลัง",
    },
    accountDeletion: {
      action: "ลบบัญชี Sorvanta",
      title: "ลบบัญชี Sorvanta ของคุณ",
      description:
        "การดำเนินการนี้มีผลกับ Sorvanta เท่านั้น การลงชื่อเข้าใช้ Veltrop ที่ใช้ร่วมกันและบัญชีในผลิตภัณฑ์อื่นยังใช้งานได้ คุณมีเวลา 7 วันในการยกเลิก หลังจากนั้นจะปิดการเข้าถึง Sorvanta และเก็บบัญชี Sorvanta ไว้เป็นเพียงบันทึกที่ถูกลบแบบซอฟต์",
      subscriptionNotice:
        "การสมัครสมาชิกที่ใช้งานอยู่จะไม่ถูกยกเลิกโดยอัตโนมัติ โปรดจัดการผ่านสโตร์หรือผู้ให้บริการชำระเงินที่คุณสมัครไว้",
      typeToConfirm: "พิมพ์ {{token}} เพื่อกำหนดการลบ",
      invalidConfirmation: "พิมพ์ {{token}} ให้ตรงทุกตัวเพื่อดำเนินการต่อ",
      keepAccount: "เก็บ Sorvanta ไว้",
      scheduleAction: "กำหนดการลบ",
      pendingTitle: "กำหนดการลบ Sorvanta แล้ว",
      pendingDescription: "จะมีผลในวันที่ {{date}} คุณยกเลิกได้ก่อนถึงวันนั้น",
      cancelDeletion: "ยกเลิกการลบ",
      cancelledNotice: "ยกเลิกการลบ Sorvanta แล้ว",
      error: "อัปเดตการลบบัญชี Sorvanta ไม่ได้",
    },
  },
} satisfies DesktopTexts;
