import type { PackTexts } from "../namespaces";

// The namespaces that ship with every pack but that no screen reads.
export default {
  comments: { title: "Comentários" },
  example: { title: "Exemplo" },
  tobrel: { tagline: "Transforme uma ideia num drama curto completo." },
  onboarding: { skip: "Pular" },
  startup: { loading: "Carregando…" },
  welcome: { title: "Boas-vindas ao Sorvanta Studio" },
} satisfies PackTexts;
