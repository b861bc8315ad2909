import type { PackTexts } from "../namespaces";

// The collection library: collections of clips, one collection's projects, the editor.
export default {
  drama: {
    clipCollections: {
      title: "컬렉션",
      railLabel: "컬렉션",
      countLabel_one: "드라마 {{count}}편",
      countLabel_other: "드라마 {{count}}편",
      styleActive: "스타일 메모 적용됨: {{s}}",
      newInCollection: "＋ 이 컬렉션에 새 드라마",
      emptyDetail: "이 컬렉션에는 아직 드라마가 없습니다.",
      picker: {
        createNew: "새 컬렉션",
      },
      form: {
        styleHint: "이 컬렉션의 모든 새 클립에 적용되는 한 줄 스타일 메모입니다.",
        nameLabel: "컬렉션 이름",
        namePlaceholder: "예: 비 오는 밤 이야기",
        styleLabel: "스타일 메모(선택)",
        stylePlaceholder: "예: 부드러운 필름 그레인, 네온 반사, 느린 카메라",
        saveBtn: "변경 사항 저장",
      },
      delete: {
        confirm: "컬렉션 삭제",
      },
    },
    trash: {
      back: "뒤로",
    },
  },
  common: {
    normal: {
      edit: "편집",
    },
  },
} satisfies PackTexts;
