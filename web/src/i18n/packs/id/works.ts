import type { PackTexts } from "../namespaces";

// The works library: filters, the recently deleted bin, clip cards and their removal.
export default {
  drama: {
    gallery: {
      filterAll: "Semua",
    },
    trash: {
      entry: "Baru Dihapus",
      daysLeft_one: "{{count}} hari lagi",
      daysLeft_other: "{{count}} hari lagi",
      confirmTitle: "Pindahkan ke Baru Dihapus?",
      confirmBody:
        "Anda dapat memulihkannya dalam 30 hari dari Baru Dihapus. Kredit tidak dikembalikan.",
      restore: "Pulihkan",
      empty: "Kosong. Drama yang dihapus menunggu di sini selama 30 hari.",
    },
    clip: {
      railFallback: "Klip cepat · {{when}}",
      railUntitled: "Klip tanpa judul",
      failedRefundedBadge: "Kredit dikembalikan penuh",
      taskRunning: "Sedang dibuat…",
      promptLabel: "Perintah",
    },
    works: {
      removeTitle: "Hapus “{{title}}”?",
      removeTitlePlain: "Hapus klip ini?",
      removeBody:
        "Anda tidak dapat memulihkannya sendiri, dan kredit yang terpakai tidak dikembalikan.",
      removed: "Dihapus",
    },
    common: {
      episodeN: "Episode {{n}}",
    },
    export: {
      failed: "Ekspor gagal — coba lagi",
    },
  },
  common: {
    yiji: {
      expandMore: "Selengkapnya",
      collapse: "Ciutkan",
    },
  },
} satisfies PackTexts;
