import type { PackTexts } from "../namespaces";

// The namespaces that ship with every pack but that no screen reads.
export default {
  comments: { title: "댓글" },
  example: { title: "예시" },
  tobrel: { tagline: "아이디어를 완성된 숏드라마로." },
  onboarding: { skip: "건너뛰기" },
  startup: { loading: "불러오는 중…" },
  welcome: { title: "Sorvanta Studio에 오신 것을 환영합니다" },
} satisfies PackTexts;
