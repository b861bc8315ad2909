import type { PackTexts } from "../namespaces";

// The cast library: My Cast, its character editor, redraws, restyles and deletes.
export default {
  drama: {
    cast: {
      intro: "Karakter yang bisa dipakai ulang di drama atau klip mana pun.",
      newCharacter: "Karakter baru",
      card: {
        drawing: "Sedang digambar…",
        failed: "Gagal digambar · dana dikembalikan",
        menu: "Opsi untuk {{name}}",
      },
      library: {
        kicker: "Kesinambungan karakter",
        emptyTitle: "Pemeranmu masih kosong",
        emptyBody: "Buat karakter sekali, lalu perankan di setiap drama dan klip.",
        open: "Ubah {{name}}",
        renameNote:
          "Ini hanya mengubah nama yang tampil di daftar pemeranmu. Episode yang ada tidak berubah.",
        kindLabel: "Jenis",
      },
      create: {
        submitManual: "Buat karakter",
      },
      redraw: {
        action: "Gambar ulang potret",
        title: "Gambar ulang potret ini?",
        proUnlimited: "Pro · gambar ulang tanpa batas",
        freeLeft_one: "Sisa {{count}} gambar ulang gratis",
        freeLeft_other: "Sisa {{count}} gambar ulang gratis",
        proOnlyBody:
          "Kedua gambar ulang gratis sudah terpakai. Tingkatkan ke Pro untuk gambar ulang tanpa batas sampai potretnya pas.",
        failed: "Tidak dapat memulai gambar ulang, coba lagi",
      },
      restyle: {
        canonical: "Potret saat ini",
        styleLabel: "Gaya seni",
        generate: "Buat gaya",
        proOnly: "Khusus Pro",
        proHint:
          "Mengubah ke gaya seni baru adalah fitur Pro. Tingkatkan agar pemeranmu punya tampilan untuk setiap cerita.",
        subtitle: "Buat versi gaya seni baru dari {{name}} — identitas sama, tampilan baru.",
        failed: "Gagal membuat, coba lagi",
        title: "Buat gaya baru?",
      },
      delete: {
        title: "Hapus karakter ini?",
        body: "{{name}} keluar dari daftar pemeranmu. Drama yang sudah dibuat tetap seperti semula.",
        failed: "Tidak dapat menghapus karakter, coba lagi",
      },
      entry: {
        fromGenerated: "Pilih dari hasil generate",
        createNew: "Buat dari awal",
      },
      pick: {
        add: "Tambahkan {{name}}",
        failed: "Tidak dapat menambahkan karakter ini, coba lagi",
        errorBody: "Tidak dapat memuat karakter hasil generate",
      },
      appearances: {
        castNew: "Perankan di drama baru",
      },
    },
    series: {
      summaryEp_one: "{{count}} episode",
      summaryEp_other: "{{count}} episode",
      summaryProj_one: "{{count}} serial",
      summaryProj_other: "{{count}} serial",
      epNo: "Ep. {{n}}",
      ready: "Siap",
      generating: "Sedang dibuat",
      failed: "Gagal",
      emptyProjTitle: "Belum tampil di drama mana pun",
      emptyProjBody: "Perankan {{name}} di drama baru untuk melihatnya di sini.",
      loadFailed: "Tidak dapat memuat serial ini",
      untitled: "Tanpa judul",
    },
  },
} satisfies PackTexts;
