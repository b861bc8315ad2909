import type { PackTexts } from "../namespaces";

// The collection library: collections of clips, one collection's projects, the editor.
export default {
  drama: {
    clipCollections: {
      title: "Koleksi",
      railLabel: "KOLEKSI",
      countLabel_one: "{{count}} drama",
      countLabel_other: "{{count}} drama",
      styleActive: "Catatan gaya diterapkan: {{s}}",
      newInCollection: "＋ Drama baru di koleksi ini",
      emptyDetail: "Belum ada drama di koleksi ini.",
      picker: {
        createNew: "Koleksi baru",
      },
      form: {
        styleHint: "Catatan gaya satu baris yang dibawa ke setiap klip baru di koleksi ini.",
        nameLabel: "Nama koleksi",
        namePlaceholder: "mis. Kisah malam berhujan",
        styleLabel: "Catatan gaya (opsional)",
        stylePlaceholder: "mis. butiran film lembut, pantulan neon, kamera pelan",
        saveBtn: "Simpan perubahan",
      },
      delete: {
        confirm: "Hapus koleksi",
      },
    },
    trash: {
      back: "Kembali",
    },
  },
  common: {
    normal: {
      edit: "Ubah",
    },
  },
} satisfies PackTexts;
