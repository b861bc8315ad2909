import type { PackTexts } from "../namespaces";

// The namespaces that ship with every pack but that no screen reads.
export default {
  comments: { title: "Kommentare" },
  example: { title: "Beispiel" },
  tobrel: { tagline: "Aus einer Idee wird ein fertiges Kurzdrama." },
  onboarding: { skip: "Überspringen" },
  startup: { loading: "Wird geladen…" },
  welcome: { title: "Willkommen bei Sorvanta Studio" },
} satisfies PackTexts;
