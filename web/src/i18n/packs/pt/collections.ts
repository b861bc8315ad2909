import type { PackTexts } from "../namespaces";

// The collection library: collections of clips, one collection's projects, the editor.
export default {
  drama: {
    clipCollections: {
      title: "Coleção",
      railLabel: "COLEÇÕES",
      countLabel_one: "{{count}} drama",
      countLabel_other: "{{count}} dramas",
      styleActive: "Nota de estilo aplicada: {{s}}",
      newInCollection: "＋ Novo drama nesta coleção",
      emptyDetail: "Ainda não há dramas nesta coleção.",
      picker: {
        createNew: "Nova coleção",
      },
      form: {
        styleHint: "Uma nota de estilo de uma linha, levada para cada novo clipe desta coleção.",
        nameLabel: "Nome da coleção",
        namePlaceholder: "ex.: Histórias de noites chuvosas",
        styleLabel: "Nota de estilo (opcional)",
        stylePlaceholder: "ex.: grão de filme suave, reflexos de néon, câmera lenta",
        saveBtn: "Salvar alterações",
      },
      delete: {
        confirm: "Excluir coleção",
      },
    },
    trash: {
      back: "Voltar",
    },
  },
  common: {
    normal: {
      edit: "Editar",
    },
  },
} satisfies PackTexts;
