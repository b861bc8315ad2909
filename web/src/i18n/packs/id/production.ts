import type { PackTexts } from "../namespaces";

// The production sheet and the shot editor: script, frames, filming, reshoots and the final cut.
export default {
  drama: {
    assemble: {
      confirm: {
        cta: "Rakit episode",
      },
      menuPlay: "Putar hasil akhir",
      menuProcessing: "Merakit episode…",
      menuQueuing: "Mengantre…",
      menuStart: "Siap untuk hasil akhir",
      queued: "Perakitan diantrekan — hasil akhir muncul di sini saat siap.",
    },
    blockRetake: {
      block: "Shot {{from}}–{{to}} · {{s}} dtk",
      blockSingle: "Shot {{n}} · {{s}} dtk",
      perShotAsk: "Ambil ulang per shot",
      perShotDescTag: "Setiap shot di blok ini diambil ulang satu per satu.",
      retake_one: "Ambil ulang blok ini −{{count}} kredit",
      retake_other: "Ambil ulang blok ini −{{count}} kredit",
      retakeDescTag: "Shot di blok ini diambil ulang sekaligus.",
      title: "Ambil ulang satu blok",
    },
    clip: {
      realFaceTierSwitch: "Ambil ulang HD per shot",
    },
    common: {
      done: "Selesai",
      retry: "Coba lagi",
      save: "Simpan",
    },
    episodeReview: {
      checkContinuity: "Periksa kesinambungan",
      continuityIssue: "Episode {{n}} · {{issue}}",
      continuityOk: "Tidak ada masalah kesinambungan.",
      continuityTitle: "Kesinambungan",
      estimateEpisode_one: "Rekam {{count}} shot tersisa",
      estimateEpisode_other: "Rekam {{count}} shot tersisa",
      estimateEpisodeProvisional:
        "Sekitar {{credits}} untuk {{shots}} — harga akhir ditetapkan saat mulai.",
      imagesStarted: "Frame sedang digambar.",
      mixByStar: "Rekam shot berbintang dengan kualitas lebih tinggi",
      shootStarted: "Perekaman dimulai.",
    },
    errors: {
      busy: "Pembuatan sedang berjalan",
      needBoardImage: "Gambar frame shot ini sebelum merekamnya.",
      realfaceBody:
        "Shot ini menampilkan wajah orang sungguhan yang tidak bisa direkam mesin ini. Pilih mesin HD lalu coba lagi.",
    },
    gallery: {
      draw: "Gambar frame",
      drawPlaceholder: "Opsional: apa yang harus ditampilkan frame ini?",
      drawStarted: "Frame sedang digambar.",
      drawTitle: "Gambar shot ini",
      lockedByVideo: "Shot ini sudah direkam, jadi frame-nya tidak bisa digambar ulang.",
      redraw: "Gambar ulang frame",
      redrawPlaceholder: "Opsional: apa yang perlu diubah?",
      redrawStarted: "Frame sedang digambar ulang.",
      redrawTitle: "Gambar ulang shot ini",
    },
    player: {
      generateVideo: "Rekam shot ini",
      regenerateVideo: "Rekam ulang shot ini",
    },
    reader: {
      applyConfirmBody:
        "Menerapkan suntingan akan menulis ulang storyboard episode ini; frame dan videonya dibuat ulang.",
      applyConfirmTitle: "Terapkan suntingan?",
      applyCta_one: "Terapkan · {{count}} kredit",
      applyCta_other: "Terapkan · {{count}} kredit",
      applyDirty: "Naskah suntingan tersimpan tetapi belum diterapkan.",
      applyStarted: "Menerapkan suntingan…",
      discard: "Pulihkan versi sebelumnya",
      discarded: "Versi sebelumnya dipulihkan.",
      editEmpty: "Naskah tidak boleh kosong.",
      editSave: "Simpan naskah",
      editSaved: "Tersimpan",
      editTitle: "Sunting naskah",
      oldVersion: "Versi sebelumnya",
      rewrite: "Tulis ulang dengan AI",
      rewriteChipConflict: "Pertajam konflik",
      rewriteChipHappyEnd: "Beri akhir bahagia",
      rewriteChipTighter: "Buat lebih padat",
      rewriteForceBody:
        "Episode ini sudah punya frame atau video. Menulis ulang naskah akan menggantinya; simpan dulu yang ingin disimpan.",
      rewriteForceTitle: "Tulis ulang dan ganti media?",
      rewritePlaceholder: "Bagaimana AI harus mengubah episode ini? (opsional)",
    },
    transition: {
      cut: "Potong",
      dissolve: "Larut",
      fade: "Memudar",
    },
    versions: {
      empty: "Belum ada versi.",
      sourceAi: "Dibuat AI",
      sourceManual: "Manual",
      sourceUpload: "Unggahan",
    },
    workflow: {
      autoLeave: "Jendela ini boleh ditutup — pekerjaan berlanjut di cloud.",
      budgetDue: "Dibayar sekarang",
      budgetFree: "Gratis",
      budgetNextStep: "Berikutnya · {{step}}",
      ctaImagesNoPrice: "Gambar semua frame",
      ctaVideosNoPrice: "Rekam semua shot",
      reason_assemble: "Semua shot sudah direkam. Rakit hasil akhir di tab berikutnya.",
      reason_choice_direction: "Frame sudah siap. Tinjau dulu, lalu rekam shot-nya.",
      reason_credits: "Saldo Anda tidak cukup untuk perkiraan ini.",
      reason_image_review_anchor: "Frame menjadi dasar setiap shot. Gambar dulu, lalu rekam.",
      storyboardReviewTitle: "Gambar frame storyboard",
    },
    workshop: {
      starShot: "Beri bintang",
      unstarShot: "Hapus bintang",
      upgradeHD: "Frame HD",
      uploadMine: "Pakai gambar saya",
      uploadedBadge: "Diunggah",
    },
  },
} satisfies PackTexts;
