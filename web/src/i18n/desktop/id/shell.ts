import type { DesktopTexts } from "../../texts";

// The shell's navigation, project rail, palette, status-line messages and its stand-ins for
// screens that a version does not have yet.
export default {
  desktop: {
    nav: {
      commands: "Perintah",
      account: "Akun dan pengaturan",
    },
    rail: {
      workspace: "Ruang kerja",
      find: "Cari apa saja",
      cloudConnected: "Cloud terhubung",
      cloudSynced_one: "{{count}} produksi cloud disinkronkan.",
      cloudSynced_other: "{{count}} produksi cloud disinkronkan.",
      localPreview: "Draf lokal",
      cloudAfterSignIn: "Masuk untuk menyinkronkan produksi cloud Anda.",
    },
    palette: {
      label: "Palet perintah",
      placeholder: "Buka produksi atau perintah…",
      none: "Tidak ada produksi atau perintah yang cocok.",
      action: "Tindakan",
      navigate: "Navigasi",
      settings: "Pengaturan",
      production: "Produksi",
      open: "Buka",
      toggle: "Tampilkan atau sembunyikan",
    },
    toast: {
      connected_one: "Terhubung dengan aman · produksi cloud ditemukan: {{count}}.",
      connected_other: "Terhubung dengan aman · produksi cloud ditemukan: {{count}}.",
      disconnected: "Anda telah keluar. Draf lokal masih tersedia.",
      draft: "Draf dibuat di komputer ini. Tidak ada kredit yang digunakan.",
    },
    library: {
      allWork: "Semua karya",
    },
    studio: {
      preview: "Pratinjau",
    },
    studioEmpty: {
      states: {
        cloudReadFailed: {
          body: "Bab terakhir yang diketahui masih ditampilkan. Coba segarkan detailnya.",
        },
        localDraft: {
          body: "Anda sudah masuk. Draf tersimpan ini belum dikirim ke cloud dan belum bisa dibuat.",
        },
      },
    },
    accountDeletion: {
      scheduledNotice:
        "Penghapusan Sorvanta dijadwalkan. Produk Veltrop Anda yang lain tidak berubah.",
    },
    crash: {
      title: "Sorvanta Studio mengalami masalah",
      body: "Muat ulang jendela. Jika masalah muncul lagi, mulai ulang dari ruang kerja kosong.",
      reload: "Muat ulang",
      reset: "Mulai dari ruang kerja kosong",
    },
  },
} satisfies DesktopTexts;
