import type { PackTexts } from "../namespaces";

// The namespaces that ship with every pack but that no screen reads.
export default {
  comments: { title: "ความคิดเห็น" },
  example: { title: "ตัวอย่าง" },
  tobrel: { tagline: "เปลี่ยนไอเดียให้เป็นละครสั้นที่เสร็จสมบูรณ์" },
  onboarding: { skip: "ข้าม" },
  startup: { loading: "กำลังโหลด…" },
  welcome: { title: "ยินดีต้อนรับสู่ Sorvanta Studio" },
} satisfies PackTexts;
