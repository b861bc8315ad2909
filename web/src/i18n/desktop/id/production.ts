import type { DesktopTexts } from "../../texts";

// The production sheet, the shot editor and their exports.
export default {
  desktop: {
    feedback: {
      editShot: "Gambar ulang shot {{number}}…",
      editShotHint: "Buka shot ini di editor shot",
      rewriteBody:
        "AI menulis ulang naskah episode ini sesuai instruksi Anda. Versi sebelumnya bisa dipulihkan nanti.",
      rewriteTitle: "Tulis ulang episode ini?",
    },
    production: {
      assemblyOptions: "Opsi perakitan",
      backgroundMusic: "Musik latar",
      balance: "Saldo",
      confirmCredits_one: "Konfirmasi · {{count}} kredit",
      confirmCredits_other: "Konfirmasi · {{count}} kredit",
      filmedEditLocked: "Shot ini sudah direkam: arahan dan dialognya terkunci.",
      manualEditFree: "Menyunting manual gratis; menerapkannya berbayar.",
      mediaComplete: "Semua frame dan shot selesai",
      finalCutNotReady: "Belum siap untuk potongan akhir",
      mediaGateOtherScripts:
        "Naskah episode lain masih ditulis. Media bisa dimulai setelah selesai.",
      mediaGateScriptRunning: "Naskah episode ini sedang ditulis. Media bisa dimulai setelah siap.",
      mediaGateUnavailable: "Media untuk proyek ini belum bisa dibuat saat ini.",
      narrationCards: "Kartu narasi",
      quoteSummary: "{{shots}} · {{credits}}, harga dari server.",
      revertWarning:
        "Naskah saat ini diganti versi sebelumnya, dan frame serta video episode ini dibuat ulang.",
      saveBeforeRewriteAssembled: "Simpan hasil akhir",
      saveBeforeRewriteFailed: "File tidak dapat disimpan. Tidak ada yang diubah.",
      saveBeforeRewriteOptional: "Menyimpan bersifat opsional dan tidak memulai penulisan ulang.",
      saveBeforeRewriteSaved: "Tersimpan di komputer Anda.",
      saveBeforeRewriteSaving: "Menyimpan…",
      saveBeforeRewriteShot: "Simpan shot {{number}}",
      saveBeforeRewriteTitle: "Simpan video Anda dulu?",
      saveBeforeRewriteWarning: "Penulisan ulang mengganti video episode ini.",
      starredCount_one: "{{count}} berbintang",
      starredCount_other: "{{count}} berbintang",
      stepFilming: "Perekaman",
      stepFinalCut: "Hasil akhir",
      stepFrames: "Frame",
      tabProduction: "Produksi",
      transition: "Transisi",
    },
    productionStatus: {
      accepted: "Permintaan diterima. Memantau progresnya…",
      applyRolledBack: "Penerapan suntingan tidak selesai. Naskah Anda tidak berubah.",
      checkStatus: "Periksa status",
      lastRewriteRolledBack:
        "Penulisan ulang terakhir tidak selesai, jadi naskah tetap seperti semula.",
      loadLatest: "Muat naskah terbaru",
      newScriptAvailable:
        "Naskah yang lebih baru masuk saat Anda menyunting. Draf Anda tetap disimpan.",
      operationFailed: "Permintaan tidak selesai. Periksa episode lalu coba lagi.",
      refreshFailed: "Status terbaru tidak dapat dibaca.",
      requestUnknown:
        "Hasil pengiriman tidak diketahui. Memeriksa status sebelum mengizinkan pengiriman lain…",
      requestUnsettled:
        "Layanan tidak pernah menunjukkan permintaan ini diproses. Periksa episode sebelum mencoba lagi.",
      rewriteRolledBack: "Penulisan ulang tidak selesai. Naskah Anda tidak berubah.",
      scriptDone: "Naskah siap.",
      scriptFailed: "Naskah episode ini gagal. Tulis ulang untuk mencoba lagi.",
      scriptMissing: "Episode ini belum punya naskah.",
      statusFailed: "Episode tidak dapat dibaca.",
    },
    shotEditor: {
      addLine: "Tambah dialog",
      direction: "Arahan",
      lineText: "Dialog {{n}}",
      play: "Putar shot",
      removeLine: "Hapus dialog {{n}}",
      tabEdit: "Sunting",
      tabVersions: "Versi",
    },
    works: {
      assemblyHint: "Semua shot sudah direkam. Rakit menjadi episode.",
      exportPdf: "Ekspor naskah PDF",
      exportVideo: "Ekspor video",
      savedIn: "“{{file}}” tersimpan di {{folder}}",
    },
  },
} satisfies DesktopTexts;
