import type { PackTexts } from "../namespaces";

// The collection library: collections of clips, one collection's projects, the editor.
export default {
  drama: {
    clipCollections: {
      title: "合集",
      railLabel: "合集",
      countLabel_one: "{{count}} 部短剧",
      countLabel_other: "{{count}} 部短剧",
      styleActive: "已应用风格说明：{{s}}",
      newInCollection: "＋ 在此合集中新建短剧",
      emptyDetail: "这个合集里还没有短剧。",
      picker: {
        createNew: "新建合集",
      },
      form: {
        styleHint: "一句话风格说明，会带入此合集中的每个新短片。",
        nameLabel: "合集名称",
        namePlaceholder: "例如：雨夜故事",
        styleLabel: "风格说明（可选）",
        stylePlaceholder: "例如：柔和胶片颗粒、霓虹倒影、缓慢运镜",
        saveBtn: "保存修改",
      },
      delete: {
        confirm: "删除合集",
      },
    },
    trash: {
      back: "返回",
    },
  },
  common: {
    normal: {
      edit: "编辑",
    },
  },
} satisfies PackTexts;
