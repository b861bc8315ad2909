import type { PackTexts } from "../namespaces";

// The namespaces that ship with every pack but that no screen reads.
export default {
  comments: { title: "留言" },
  example: { title: "範例" },
  tobrel: { tagline: "把一個想法變成完整的短劇。" },
  onboarding: { skip: "略過" },
  startup: { loading: "載入中…" },
  welcome: { title: "歡迎使用 Sorvanta Studio" },
} satisfies PackTexts;
