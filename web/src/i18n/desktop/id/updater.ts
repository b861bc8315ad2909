import type { DesktopTexts } from "../../texts";

// The desktop updater's notice, settings block and sidebar entry.
export default {
  desktop: {
    updater: {
      sidebarCheck: "Periksa pembaruan",
      sidebarAvailable: "Versi baru",
      sidebarDownloadPage: "Unduh versi terbaru",
      title: "Pembaruan desktop",
      available: "Sorvanta {{version}} sudah tersedia",
      currentVersion: "Versi terpasang: {{version}}",
      current: "Anda sudah memakai versi terbaru.",
      check: "Periksa pembaruan",
      checking: "Memeriksa pembaruan…",
      view: "Lihat pembaruan",
      download: "Unduh pembaruan",
      downloading: "Mengunduh pembaruan…",
      retrying: "Koneksi terputus. Mencoba lagi…",
      verifying: "Memverifikasi pembaruan…",
      downloaded: "Tanda tangan terverifikasi. Pembaruan siap dipasang.",
      restart: "Mulai ulang dan pasang",
      restarting: "Menyiapkan mulai ulang…",
      installing: "Memasang pembaruan dan memulai ulang…",
      later: "Nanti",
      close: "Tutup",
      retry: "Coba lagi",
      progress: "{{downloaded}} / {{total}} MB",
      progressUnknown: "{{downloaded}} MB terunduh",
      speedMB: "{{speed}} MB/s",
      speedKB: "{{speed}} KB/s",
      remaining: "Sekitar {{time}} lagi",
      estimating: "Memperkirakan kecepatan unduhan…",
      failed: "Pembaruan tidak dapat diperiksa atau diunduh. Coba lagi.",
      signatureFailed: "Tanda tangan pembaruan tidak dapat diverifikasi. Pemasangan diblokir.",
      installFailed: "Pembaruan tidak dapat dipasang. Coba lagi atau unduh dari situs web.",
      restartBlocked:
        "Selesaikan operasi saat ini dan simpan pekerjaan Anda sebelum memulai ulang.",
      notConfigured:
        "Pembaruan dalam aplikasi tidak tersedia di build ini. Unduh versi terbaru dari situs web.",
      unsupported:
        "Pembaruan dalam aplikasi tidak tersedia untuk pemasangan ini. Gunakan unduhan dari situs web.",
      preview: "Pemeriksaan pembaruan tersedia di aplikasi desktop yang terpasang.",
      downloadPage: "Buka halaman unduhan",
    },
  },
} satisfies DesktopTexts;
