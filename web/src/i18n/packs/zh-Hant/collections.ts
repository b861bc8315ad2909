import type { PackTexts } from "../namespaces";

// The collection library: collections of clips, one collection's projects, the editor.
export default {
  drama: {
    clipCollections: {
      title: "合集",
      railLabel: "合集",
      countLabel_one: "{{count}} 部短劇",
      countLabel_other: "{{count}} 部短劇",
      styleActive: "已套用風格說明：{{s}}",
      newInCollection: "＋ 在此合集中新增短劇",
      emptyDetail: "這個合集裡還沒有短劇。",
      picker: {
        createNew: "新增合集",
      },
      form: {
        styleHint: "一句話風格說明，會帶入此合集中的每支新短片。",
        nameLabel: "合集名稱",
        namePlaceholder: "例如：雨夜故事",
        styleLabel: "風格說明（選填）",
        stylePlaceholder: "例如：柔和底片顆粒、霓虹倒影、緩慢運鏡",
        saveBtn: "儲存變更",
      },
      delete: {
        confirm: "刪除合集",
      },
    },
    trash: {
      back: "返回",
    },
  },
  common: {
    normal: {
      edit: "編輯",
    },
  },
} satisfies PackTexts;
