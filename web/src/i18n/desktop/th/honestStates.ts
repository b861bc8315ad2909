import type { DesktopTexts } from "../../texts";

// What a screen says instead of acting silently: a price that rose after it was confirmed, pasted
// text cut at a field's limit, a cast that has no room left.
export default {
  desktop: {
    episodeBudget: {
      priceRose_one: "ราคาเพิ่มเป็น {{count}} เครดิต ยังไม่มีการหักเครดิต กดยืนยันอีกครั้งเพื่อดำเนินการต่อ",
      priceRose_other: "ราคาเพิ่มเป็น {{count}} เครดิต ยังไม่มีการหักเครดิต กดยืนยันอีกครั้งเพื่อดำเนินการต่อ",
    },
    textLimit: {
      cut_one: "ข้อความยาวเกินไป: ตัดอักขระท้ายออก {{count}} ตัว",
      cut_other: "ข้อความยาวเกินไป: ตัดอักขระท้ายออก {{count}} ตัว",
    },
    castLimit: {
      full_one: "นักแสดงของคุณเต็มแล้ว: แพ็กเกจของคุณเก็บตัวละครได้ {{count}} ตัว",
      full_other: "นักแสดงของคุณเต็มแล้ว: แพ็กเกจของคุณเก็บตัวละครได้ {{count}} ตัว",
    },
  },
} satisfies DesktopTexts;
