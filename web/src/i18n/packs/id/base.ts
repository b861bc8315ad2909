import type { PackTexts } from "../namespaces";

// The namespaces that ship with every pack but that no screen reads.
export default {
  comments: { title: "Komentar" },
  example: { title: "Contoh" },
  tobrel: { tagline: "Ubah ide menjadi drama pendek yang utuh." },
  onboarding: { skip: "Lewati" },
  startup: { loading: "Memuat…" },
  welcome: { title: "Selamat datang di Sorvanta Studio" },
} satisfies PackTexts;
