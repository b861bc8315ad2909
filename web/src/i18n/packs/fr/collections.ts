import type { PackTexts } from "../namespaces";

// The collection library: collections of clips, one collection's projects, the editor.
export default {
  drama: {
    clipCollections: {
      title: "Collection",
      railLabel: "COLLECTIONS",
      countLabel_one: "{{count}} drame",
      countLabel_other: "{{count}} drames",
      styleActive: "Note de style appliquée : {{s}}",
      newInCollection: "＋ Nouveau drame dans cette collection",
      emptyDetail: "Aucun drame dans cette collection pour l’instant.",
      picker: {
        createNew: "Nouvelle collection",
      },
      form: {
        styleHint:
          "Une note de style d’une ligne, reprise dans chaque nouveau clip de cette collection.",
        nameLabel: "Nom de la collection",
        namePlaceholder: "ex. Histoires de nuits pluvieuses",
        styleLabel: "Note de style (facultatif)",
        stylePlaceholder: "ex. grain de film doux, reflets néon, caméra lente",
        saveBtn: "Enregistrer les modifications",
      },
      delete: {
        confirm: "Supprimer la collection",
      },
    },
    trash: {
      back: "Retour",
    },
  },
  common: {
    normal: {
      edit: "Modifier",
    },
  },
} satisfies PackTexts;
