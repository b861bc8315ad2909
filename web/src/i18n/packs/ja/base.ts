import type { PackTexts } from "../namespaces";

// The namespaces that ship with every pack but that no screen reads.
export default {
  comments: { title: "コメント" },
  example: { title: "例" },
  tobrel: { tagline: "アイデアを完成したショートドラマに。" },
  onboarding: { skip: "スキップ" },
  startup: { loading: "読み込み中…" },
  welcome: { title: "Sorvanta Studio へようこそ" },
} satisfies PackTexts;
