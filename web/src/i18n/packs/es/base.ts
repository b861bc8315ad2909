import type { PackTexts } from "../namespaces";

// The namespaces that ship with every pack but that no screen reads.
export default {
  comments: { title: "Comentarios" },
  example: { title: "Ejemplo" },
  tobrel: { tagline: "Convierte una idea en un drama corto terminado." },
  onboarding: { skip: "Omitir" },
  startup: { loading: "Cargando…" },
  welcome: { title: "Te damos la bienvenida a Sorvanta Studio" },
} satisfies PackTexts;
