import type { PackTexts } from "../namespaces";

// The cast library: My Cast, its character editor, redraws, restyles and deletes.
export default {
  drama: {
    cast: {
      intro: "ตัวละครที่ใช้ซ้ำได้ เลือกไปเล่นในละครหรือคลิปใดก็ได้",
      newCharacter: "ตัวละครใหม่",
      card: {
        drawing: "กำลังวาด…",
        failed: "วาดไม่สำเร็จ · คืนเครดิตแล้ว",
        menu: "ตัวเลือกสำหรับ {{name}}",
      },
      library: {
        kicker: "ความต่อเนื่องของตัวละคร",
        emptyTitle: "ยังไม่มีนักแสดง",
        emptyBody: "สร้างตัวละครครั้งเดียว แล้วเลือกไปเล่นได้ทุกละครและคลิป",
        open: "แก้ไข {{name}}",
        renameNote: "เปลี่ยนเฉพาะชื่อที่แสดงในรายชื่อนักแสดง ตอนที่มีอยู่แล้วจะไม่เปลี่ยน",
        kindLabel: "ประเภท",
      },
      create: {
        submitManual: "สร้างตัวละคร",
      },
      redraw: {
        action: "วาดภาพใหม่",
        title: "วาดภาพนี้ใหม่ไหม",
        proUnlimited: "Pro · วาดใหม่ได้ไม่จำกัด",
        freeLeft_one: "เหลือการวาดใหม่ฟรี {{count}} ครั้ง",
        freeLeft_other: "เหลือการวาดใหม่ฟรี {{count}} ครั้ง",
        proOnlyBody: "คุณใช้การวาดใหม่ฟรีครบทั้งสองครั้งแล้ว อัปเกรดเป็น Pro เพื่อวาดใหม่ได้ไม่จำกัด จนกว่าภาพจะถูกใจ",
        failed: "เริ่มวาดใหม่ไม่ได้ โปรดลองอีกครั้ง",
      },
      restyle: {
        canonical: "ภาพปัจจุบัน",
        styleLabel: "สไตล์ภาพ",
        generate: "สร้างสไตล์",
        proOnly: "เฉพาะ Pro",
        proHint: "การเปลี่ยนเป็นสไตล์ภาพใหม่เป็นฟีเจอร์ของ Pro อัปเกรดเพื่อให้นักแสดงของคุณมีลุคสำหรับทุกเรื่อง",
        subtitle: "สร้าง {{name}} ในสไตล์ภาพใหม่ — ตัวตนเดิม ลุคใหม่",
        failed: "สร้างไม่สำเร็จ โปรดลองอีกครั้ง",
        title: "สร้างสไตล์ใหม่ไหม",
      },
      delete: {
        title: "ลบตัวละครนี้ไหม",
        body: "{{name}} จะออกจากรายชื่อนักแสดง ละครที่สร้างไว้แล้วจะยังอยู่เหมือนเดิม",
        failed: "ลบตัวละครไม่ได้ โปรดลองอีกครั้ง",
      },
      entry: {
        fromGenerated: "เลือกจากตัวละครที่สร้างแล้ว",
        createNew: "สร้างใหม่ตั้งแต่ต้น",
      },
      pick: {
        add: "เพิ่ม {{name}}",
        failed: "เพิ่มตัวละครนี้ไม่ได้ โปรดลองอีกครั้ง",
        errorBody: "โหลดตัวละครที่สร้างแล้วไม่ได้",
      },
      appearances: {
        castNew: "เลือกเล่นละครเรื่องใหม่",
      },
    },
    series: {
      summaryEp_one: "{{count}} ตอน",
      summaryEp_other: "{{count}} ตอน",
      summaryProj_one: "{{count}} ซีรีส์",
      summaryProj_other: "{{count}} ซีรีส์",
      epNo: "ตอนที่ {{n}}",
      ready: "เสร็จแล้ว",
      generating: "กำลังสร้าง",
      failed: "ล้มเหลว",
      emptyProjTitle: "ยังไม่ได้เล่นละครเรื่องใด",
      emptyProjBody: "ให้ {{name}} เล่นละครเรื่องใหม่ แล้วจะแสดงที่นี่",
      loadFailed: "โหลดซีรีส์นี้ไม่ได้",
      untitled: "ไม่มีชื่อ",
    },
  },
} satisfies PackTexts;
