import type { PackTexts } from "../namespaces";

// The collection library: collections of clips, one collection's projects, the editor.
export default {
  drama: {
    clipCollections: {
      title: "Collection",
      railLabel: "COLLECTIONS",
      countLabel_one: "{{count}} drama",
      countLabel_other: "{{count}} dramas",
      styleActive: "Style note applied: {{s}}",
      newInCollection: "＋ New drama in this collection",
      emptyDetail: "No dramas in this collection yet.",
      picker: {
        createNew: "New collection",
      },
      form: {
        styleHint: "A one-line style note carried into every new clip in this collection.",
        nameLabel: "Collection name",
        namePlaceholder: "e.g. Rainy night stories",
        styleLabel: "Style note (optional)",
        stylePlaceholder: "e.g. soft film grain, neon reflections, slow camera",
        saveBtn: "Save changes",
      },
      delete: {
        confirm: "Delete collection",
      },
    },
    trash: {
      back: "Back",
    },
  },
  common: {
    normal: {
      edit: "Edit",
    },
  },
} satisfies PackTexts;
