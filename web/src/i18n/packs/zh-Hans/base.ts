import type { PackTexts } from "../namespaces";

// The namespaces that ship with every pack but that no screen reads.
export default {
  comments: { title: "评论" },
  example: { title: "示例" },
  tobrel: { tagline: "把一个想法变成完整的短剧。" },
  onboarding: { skip: "跳过" },
  startup: { loading: "加载中…" },
  welcome: { title: "欢迎使用 Sorvanta Studio" },
} satisfies PackTexts;
