import type { DesktopTexts } from "../../texts";

// The account centre's own texts: the membership panel, web billing, sign-out and deletion.
export default {
  desktop: {
    account: {
      version: "{{name}} {{version}} · {{platform}}",
      clearFailed: "Tidak dapat menghapus sesi.",
    },
    common: {
      disconnect: "Keluar",
    },
    store: {
      title: "Keanggotaan & kredit",
      websiteBadge: "Sorvanta di web",
      directDesc: "Di edisi langsung, kelola keanggotaan dan kredit di situs web Sorvanta.",
      manageWeb: "Kelola di web",
      shared: "Keanggotaan, proyek, dan kredit dibagikan dengan seluler dan web.",
      appStoreBadge: "Toko dalam aplikasi",
      appStoreDesc:
        "Berlangganan atau tambah kredit dengan pembayaran dalam aplikasi yang aman. Toko menampilkan harga lokalmu.",
      restore: "Pulihkan pembelian",
      restoring: "Memulihkan…",
      loading: "Memuat produk dalam aplikasi",
      subscriptions: "Keanggotaan",
      credits: "Paket kredit",
      perMonth: "/ bulan",
      buy: "Beli",
      buying: "Memproses…",
      active: "Aktif",
      points_one: "{{count}} kredit",
      points_other: "{{count}} kredit",
      purchaseSuccess: "Pembelian dikonfirmasi. Akunmu sudah diperbarui.",
      restoreSuccess_one: "{{count}} langganan dipulihkan.",
      restoreSuccess_other: "{{count}} langganan dipulihkan.",
      restoreNone: "Tidak ada langganan yang bisa dipulihkan.",
      deferred: "Pembelian ini menunggu persetujuan.",
      unavailable: "Pembelian dalam aplikasi tidak tersedia di komputer ini.",
      verificationPending:
        "Toko mungkin sudah menerima pembayaran, tetapi pengiriman belum selesai. Untuk keanggotaan, gunakan Pulihkan Pembelian; untuk kredit, coba lagi paket yang sama.",
      catalogFailed: "Tidak dapat memuat produk dari toko dalam aplikasi.",
      purchaseFailed: "Pembelian tidak selesai. Kamu tidak dikenai biaya.",
      restoreFailed: "Tidak dapat memulihkan pembelian.",
      retry: "Coba lagi",
      secure:
        "Toko menangani pembayaran. Sorvanta memverifikasi pengiriman sebelum menutup transaksi.",
    },
    storeWeb: {
      opening: "Membuka pengelolaan akun di situs web…",
      manualHint:
        "Situs web terbuka tanpa sesi desktopmu. Masuk di sana untuk mengelola keanggotaan atau kredit.",
      manualAction: "Masuk di situs web untuk isi ulang",
      authRequired: "Masuk dulu sebelum membuka pengelolaan akun di situs web.",
      authExpired: "Status masukmu tidak dapat diverifikasi. Masuk lagi lalu coba ulang.",
      network:
        "Tidak dapat menjangkau pengelolaan akun di situs web. Periksa koneksimu lalu coba lagi.",
      browserFailed: "Tidak dapat membuka peramban. Periksa peramban bawaanmu lalu coba lagi.",
      untrustedLink:
        "Tautan situs web tidak dapat diverifikasi. Perbarui aplikasi atau hubungi dukungan.",
      unavailable: "Pengelolaan akun di situs web sedang tidak tersedia. Coba lagi nanti.",
    },
    accountDeletion: {
      action: "Hapus akun Sorvanta",
      title: "Hapus akun Sorvanta-mu",
      description:
        "Ini hanya memengaruhi Sorvanta. Login Veltrop bersama dan akunmu di produk lain tetap aktif. Kamu punya 7 hari untuk membatalkan; setelah itu akses Sorvanta dinonaktifkan dan akun Sorvanta hanya disimpan sebagai catatan yang dihapus secara lunak.",
      subscriptionNotice:
        "Langganan aktif tidak dibatalkan otomatis. Kelola melalui toko atau penyedia pembayaran tempat kamu berlangganan.",
      typeToConfirm: "Ketik {{token}} untuk menjadwalkan penghapusan.",
      invalidConfirmation: "Ketik {{token}} dengan tepat untuk melanjutkan.",
      keepAccount: "Pertahankan Sorvanta",
      scheduleAction: "Jadwalkan penghapusan",
      pendingTitle: "Penghapusan Sorvanta dijadwalkan",
      pendingDescription: "Berlaku pada {{date}}. Kamu bisa membatalkannya sebelum itu.",
      cancelDeletion: "Batalkan penghapusan",
      cancelledNotice: "Penghapusan Sorvanta dibatalkan.",
      error: "Tidak dapat memperbarui penghapusan akun Sorvanta.",
    },
  },
} satisfies DesktopTexts;
