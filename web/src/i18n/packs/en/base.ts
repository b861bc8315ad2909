import type { PackTexts } from "../namespaces";

// The namespaces that ship with every pack but that no screen reads.
export default {
  comments: { title: "Comments" },
  example: { title: "Example" },
  tobrel: { tagline: "Turn an idea into a finished short drama." },
  onboarding: { skip: "Skip" },
  startup: { loading: "Loading…" },
  welcome: { title: "Welcome to Sorvanta Studio" },
} satisfies PackTexts;
