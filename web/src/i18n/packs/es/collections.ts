import type { PackTexts } from "../namespaces";

// The collection library: collections of clips, one collection's projects, the editor.
export default {
  drama: {
    clipCollections: {
      title: "Colección",
      railLabel: "COLECCIONES",
      countLabel_one: "{{count}} drama",
      countLabel_other: "{{count}} dramas",
      styleActive: "Nota de estilo aplicada: {{s}}",
      newInCollection: "＋ Nuevo drama en esta colección",
      emptyDetail: "Todavía no hay dramas en esta colección.",
      picker: {
        createNew: "Nueva colección",
      },
      form: {
        styleHint:
          "Una nota de estilo de una línea que se aplica a cada clip nuevo de esta colección.",
        nameLabel: "Nombre de la colección",
        namePlaceholder: "p. ej., Historias de noches lluviosas",
        styleLabel: "Nota de estilo (opcional)",
        stylePlaceholder: "p. ej., grano de película suave, reflejos de neón, cámara lenta",
        saveBtn: "Guardar cambios",
      },
      delete: {
        confirm: "Eliminar colección",
      },
    },
    trash: {
      back: "Volver",
    },
  },
  common: {
    normal: {
      edit: "Editar",
    },
  },
} satisfies PackTexts;
