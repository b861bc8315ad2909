import type { DesktopTexts } from "../../texts";

// The quick clip's template strip and where finished clips are kept.
export default {
  desktop: {
    works: {
      historyLocation: "Setiap klip yang Anda buat disimpan di Karya → Klip cepat.",
      openClips: "Buka klip saya",
      saveFailed: "Gagal menyimpan file. Coba lagi.",
      fileSource: "Dari file lokal",
    },
    quickClipTemplates: {
      title: "Mulai dari templat",
      previewUnavailable: "Belum ada pratinjau",
      useTemplate: "Pakai",
      back: "Templat sebelumnya",
      forward: "Templat lainnya",
    },
  },
} satisfies DesktopTexts;
