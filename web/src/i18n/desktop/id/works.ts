import type { DesktopTexts } from "../../texts";

// The works library: its heading, filters, clip history, empty states and exports.
export default {
  desktop: {
    works: {
      create: "Karya baru",
      saveLocal: "Simpan ke komputer",
      clipsSignInTitle: "Masuk untuk melihat klip Anda",
      clipsSignInBody:
        "Klip cepat Anda disimpan bersama akun, di komputer mana pun yang Anda pakai.",
      empty: "Cerita Anda berikutnya dimulai di sini",
      emptyBody: "Mulai drama atau rekam klip cepat. Semua yang Anda buat tersimpan di sini.",
      moreActions: "Tindakan karya",
      noExports: "Belum ada file yang siap diekspor.",
      exportNotReady: "File ini belum siap. Muat ulang lalu coba lagi.",
      collectionsError: "Koleksi tidak dapat dimuat. Coba muat ulang.",
      refresh: "Muat ulang",
      typeFilter: "Jenis karya",
      statusFilter: "Status produksi",
    },
    quickClipHistory: {
      historyError: "Riwayat klip cepat tidak dapat dimuat. Coba lagi untuk memeriksa tugas Anda.",
      olderError: "Catatan lama tidak dapat dimuat. Coba lagi.",
      loadMore: "Muat catatan lama",
      loadingMore: "Memuat catatan lama…",
      taskError: "Tugas ini tidak dapat diperbarui. Status terakhir yang diketahui ditampilkan.",
    },
  },
} satisfies DesktopTexts;
