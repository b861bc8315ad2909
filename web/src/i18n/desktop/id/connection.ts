import type { DesktopTexts } from "../../texts";

// The connection sheet: sign-in picker, code fields and the language setting.
export default {
  desktop: {
    account: {
      kicker: "Akun Sorvanta",
      title: "Akun dan pengaturan",
      localTitle: "Masuk ke Sorvanta",
      localDesc: "Lanjutkan dengan Apple, email, atau nomor telepon Tiongkok daratan.",
      localDescWithoutPhone: "Lanjutkan dengan Apple atau email.",
      appleAction: "Masuk dengan Apple",
      emailMethod: "Surel",
      emailRegion: "SELURUH DUNIA",
      phoneMethod: "Telepon",
      email: "Alamat email",
      phone: "Telepon Tiongkok daratan",
      emailPlaceholder: "anda@contoh.co.id",
      phonePlaceholder: "Nomor 11 digit",
      code: "Kode verifikasi",
      codePlaceholder: "Masukkan kode",
      sentEmail: "Kode terkirim. Periksa kotak masuk Anda dan masukkan di atas.",
      sentPhone: "Kode dikirim lewat SMS. Masukkan di atas.",
      oneCodeEmail: "Satu kode untuk masuk atau membuat akun Anda.",
      mainlandOnly: "Verifikasi SMS saat ini hanya mendukung Tiongkok daratan (+86).",
      language: "Bahasa",
      languageDesc: "Antarmuka dan pesan server menggunakan bahasa ini.",
      channelDevelopment: "Build pengembangan",
      channelDirect: "Edisi langsung",
      invalidEmail: "Masukkan alamat email yang valid.",
      invalidPhone: "Masukkan nomor telepon Tiongkok daratan 11 digit yang valid.",
      missingCode: "Masukkan kode verifikasi untuk melanjutkan.",
      sendFailed: "Tidak dapat mengirim kode verifikasi.",
      signInFailed: "Tidak dapat masuk ke Sorvanta.",
      appleExpired: "Masuk dengan Apple kedaluwarsa sebelum selesai. Coba lagi.",
      appleRejected: "Apple tidak menerima proses masuk.",
      appleUnavailable:
        "Masuk dengan Apple tidak tersedia di build ini. Periksa penandatanganan pengembang Apple lalu coba lagi.",
      systemKeyring: "gantungan kunci sistem",
    },
    authPicker: {
      or: "ATAU",
      webBrowser: "PERAMBAN AMAN",
      nativeMac: "macOS BAWAAN",
    },
  },
} satisfies DesktopTexts;
