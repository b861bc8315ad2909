import type { DesktopTexts } from "../../texts";

// What a screen says instead of acting silently: a price that rose after it was confirmed, pasted
// text cut at a field's limit, a cast that has no room left.
export default {
  desktop: {
    episodeBudget: {
      priceRose_one:
        "Harga naik menjadi {{count}} kredit. Belum ada yang ditagih: tekan Konfirmasi lagi untuk melanjutkan.",
      priceRose_other:
        "Harga naik menjadi {{count}} kredit. Belum ada yang ditagih: tekan Konfirmasi lagi untuk melanjutkan.",
    },
    textLimit: {
      cut_one: "Teks terlalu panjang: {{count}} karakter di akhir dipotong.",
      cut_other: "Teks terlalu panjang: {{count}} karakter di akhir dipotong.",
    },
    castLimit: {
      full_one: "Pemeran Anda sudah penuh: paket Anda menyimpan {{count}} karakter.",
      full_other: "Pemeran Anda sudah penuh: paket Anda menyimpan {{count}} karakter.",
    },
  },
} satisfies DesktopTexts;
