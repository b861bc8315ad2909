import type { PackTexts } from "../namespaces";

// The collection library: collections of clips, one collection's projects, the editor.
export default {
  drama: {
    clipCollections: {
      title: "コレクション",
      railLabel: "コレクション",
      countLabel_one: "ドラマ {{count}} 本",
      countLabel_other: "ドラマ {{count}} 本",
      styleActive: "スタイルメモを適用中：{{s}}",
      newInCollection: "＋ このコレクションで新しいドラマ",
      emptyDetail: "このコレクションにはまだドラマがありません。",
      picker: {
        createNew: "新しいコレクション",
      },
      form: {
        styleHint:
          "このコレクションで作る新しいクリップすべてに引き継がれる、一行のスタイルメモです。",
        nameLabel: "コレクション名",
        namePlaceholder: "例：雨の夜の物語",
        styleLabel: "スタイルメモ（任意）",
        stylePlaceholder: "例：やわらかなフィルム粒子、ネオンの反射、ゆっくりしたカメラ",
        saveBtn: "変更を保存",
      },
      delete: {
        confirm: "コレクションを削除",
      },
    },
    trash: {
      back: "戻る",
    },
  },
  common: {
    normal: {
      edit: "編集",
    },
  },
} satisfies PackTexts;
