import type { PackTexts } from "../namespaces";

// The namespaces that ship with every pack but that no screen reads.
export default {
  comments: { title: "Commentaires" },
  example: { title: "Exemple" },
  tobrel: { tagline: "Transformez une idée en un court drame abouti." },
  onboarding: { skip: "Passer" },
  startup: { loading: "Chargement…" },
  welcome: { title: "Bienvenue dans Sorvanta Studio" },
} satisfies PackTexts;
