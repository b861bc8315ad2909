import type { PackTexts } from "../namespaces";

// The collection library: collections of clips, one collection's projects, the editor.
export default {
  drama: {
    clipCollections: {
      title: "Sammlung",
      railLabel: "SAMMLUNGEN",
      countLabel_one: "{{count}} Drama",
      countLabel_other: "{{count}} Dramen",
      styleActive: "Stilnotiz aktiv: {{s}}",
      newInCollection: "＋ Neues Drama in dieser Sammlung",
      emptyDetail: "In dieser Sammlung gibt es noch keine Dramen.",
      picker: {
        createNew: "Neue Sammlung",
      },
      form: {
        styleHint:
          "Eine einzeilige Stilnotiz, die in jeden neuen Clip dieser Sammlung übernommen wird.",
        nameLabel: "Name der Sammlung",
        namePlaceholder: "z. B. Geschichten aus Regennächten",
        styleLabel: "Stilnotiz (optional)",
        stylePlaceholder: "z. B. weiches Filmkorn, Neonspiegelungen, langsame Kamera",
        saveBtn: "Änderungen speichern",
      },
      delete: {
        confirm: "Sammlung löschen",
      },
    },
    trash: {
      back: "Zurück",
    },
  },
  common: {
    normal: {
      edit: "Bearbeiten",
    },
  },
} satisfies PackTexts;
