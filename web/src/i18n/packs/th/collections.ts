import type { PackTexts } from "../namespaces";

// The collection library: collections of clips, one collection's projects, the editor.
export default {
  drama: {
    clipCollections: {
      title: "คอลเลกชัน",
      railLabel: "คอลเลกชัน",
      countLabel_one: "ละคร {{count}} เรื่อง",
      countLabel_other: "ละคร {{count}} เรื่อง",
      styleActive: "ใช้โน้ตสไตล์แล้ว: {{s}}",
      newInCollection: "＋ ละครใหม่ในคอลเลกชันนี้",
      emptyDetail: "ยังไม่มีละครในคอลเลกชันนี้",
      picker: {
        createNew: "คอลเลกชันใหม่",
      },
      form: {
        styleHint: "โน้ตสไตล์หนึ่งบรรทัดที่จะใช้กับทุกคลิปใหม่ในคอลเลกชันนี้",
        nameLabel: "ชื่อคอลเลกชัน",
        namePlaceholder: "เช่น เรื่องเล่าคืนฝนตก",
        styleLabel: "โน้ตสไตล์ (ไม่บังคับ)",
        stylePlaceholder: "เช่น เกรนฟิล์มนุ่ม แสงนีออนสะท้อน กล้องเคลื่อนช้า",
        saveBtn: "บันทึกการเปลี่ยนแปลง",
      },
      delete: {
        confirm: "ลบคอลเลกชัน",
      },
    },
    trash: {
      back: "กลับ",
    },
  },
  common: {
    normal: {
      edit: "แก้ไข",
    },
  },
} satisfies PackTexts;
