import type { DesktopTexts } from "../../texts";

// Creating a drama: adaptation notes, the budget confirmation, local drafts and episode numbers.
export default {
  desktop: {
    novelImport: {
      requirementsHelp_one:
        "Jangan tempel teks asli di sini. Catatan adaptasi boleh dikosongkan dan maksimal {{count}} karakter.",
      requirementsHelp_other:
        "Jangan tempel teks asli di sini. Catatan adaptasi boleh dikosongkan dan maksimal {{count}} karakter.",
      requirementsTooLong_one:
        "Catatan ini melebihi {{count}} karakter. Teks Anda tetap disimpan. Jika ini naskah aslinya, simpan sebagai .txt lalu gunakan Pilih file.",
      requirementsTooLong_other:
        "Catatan ini melebihi {{count}} karakter. Teks Anda tetap disimpan. Jika ini naskah aslinya, simpan sebagai .txt lalu gunakan Pilih file.",
      missingSource:
        "Pilih file .txt, .md, atau .docx untuk diadaptasi, lalu petakan babnya ke episode.",
      signedOutHint: "Masuk untuk mengimpor dokumen. Sebelum itu, catatan Anda menjadi draf lokal.",
    },
    episodeBudget: {
      currentCharge: "Ditagih sekarang",
      laterCharge_one:
        "Tahap berikutnya: sekitar {{count}} kredit, ditagih saat setiap tahap dimulai.",
      laterCharge_other:
        "Tahap berikutnya: sekitar {{count}} kredit, ditagih saat setiap tahap dimulai.",
      balance_one: "{{count}} kredit tersedia",
      balance_other: "{{count}} kredit tersedia",
      balanceUnknown:
        "Saldo Anda tidak dapat diperbarui. Saldo akan diperiksa sebelum setiap tagihan.",
      estimateUnavailable:
        "Perkiraan satu episode penuh tidak tersedia. Anda bisa melanjutkan; tahap berikutnya memakai harga penawarannya masing-masing.",
      formChanged: "Cerita atau pengaturan Anda berubah. Tinjau anggaran terbaru lalu coba lagi.",
      confirmTitle: "Konfirmasi pembuatan ini",
      autoReady: "Setelah dikonfirmasi, setiap tahap berjalan sendiri hingga episode selesai.",
      stepReady:
        "Setelah dikonfirmasi, kerangka ditulis lebih dulu; Anda menyetujui setiap tahap berikutnya.",
    },
    creation: {
      localDraft: "Disimpan secara lokal dulu. Belum ada pembuatan atau kredit yang terpakai.",
      createDraft: "Buat draf",
    },
    common: {
      back: "Kembali",
    },
  },
} satisfies DesktopTexts;
