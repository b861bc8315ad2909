import type { PackTexts } from "../namespaces";

// The shell's navigation, creation paths, AI-consent question and shared labels.
export default {
  drama: {
    tabs: {
      create: "Buat",
      works: "Karya",
    },
    cast: {
      title: "Pemeran Saya",
    },
    works: {
      dramaKind: "Drama pendek",
      clipKind: "Klip cepat",
      collectionKind: "Koleksi",
    },
    home: {
      creationEyebrow: "Pilih cara syuting",
      creationHint: "Berdasarkan hasil dan kendali",
      clipTag: "MULAI DI SINI",
      ctaClip: "Rekam satu klip",
      ctaClipSub: "Satu prompt atau foto menjadi video pendek",
      stepTag: "KENDALI PENUH",
      ctaDirector: "Mode sutradara",
      ctaDirectorSub: "Naskah → papan cerita → video",
      ctaDrama: "Buat drama lengkap",
      ctaDramaSub: "Pilih genre dan pemeran utama; kami menulis dan merekam episodenya",
    },
    gallery: {
      statusReview: "Perlu ditinjau",
      statusCompleted: "Selesai",
      filterOngoing: "Dalam produksi",
    },
    series: {
      draft: "Draf",
    },
    common: {
      netRetry: "Jaringan bermasalah — silakan coba lagi.",
      generating: "Sedang membuat",
      subtitles: "Subtitel",
      muteOn: "Dibisukan",
      muteOff: "Suara",
      delete: "Hapus",
      cancel: "Batal",
    },
    aiConsent: {
      title: "Tentang Pembuatan AI",
      intro:
        "Sorvanta memakai model AI untuk mengubah ide, naskah, dan foto Anda menjadi naskah, gambar, suara, dan video.",
      dataText:
        "Apa yang Anda masukkan dan unggah hanya dikirim ke penyedia layanan AI kami untuk membuat konten Anda.",
      guard1: "Konten Anda tidak pernah dipakai untuk melatih model publik.",
      guard2: "Anda dapat menghapus proyek dan unggahan kapan saja.",
      guard3: "Konten yang dihasilkan adalah milik Anda, sesuai ketentuan layanan kami.",
      decline: "Nanti saja",
      agree: "Setuju & Lanjutkan",
    },
  },
  showcase: {
    tab: "Etalase",
  },
  academy: {
    navigationTitle: "Akademi",
  },
  mine: {
    menu: {
      agreement: "Ketentuan",
      privacy: "Privasi",
      feedback: "Bantuan",
      settings: "Pengaturan",
    },
  },
  common: {
    normal: {
      unknownError: "Terjadi kesalahan",
      loading: "Memuat...",
    },
  },
} satisfies PackTexts;
