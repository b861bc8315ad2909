import type { DesktopTexts } from "../../texts";

// Creating a drama: adaptation notes, the budget confirmation, local drafts and episode numbers.
export default {
  desktop: {
    novelImport: {
      requirementsHelp_one:
        "Ne collez pas le texte original ici. Les notes d'adaptation peuvent rester vides et ne doivent pas dépasser {{count}} caractère.",
      requirementsHelp_other:
        "Ne collez pas le texte original ici. Les notes d'adaptation peuvent rester vides et ne doivent pas dépasser {{count}} caractères.",
      requirementsTooLong_one:
        "Ces notes dépassent {{count}} caractère. Votre texte a été conservé. S'il s'agit de l'original, enregistrez-le en .txt et utilisez Choisir un fichier.",
      requirementsTooLong_other:
        "Ces notes dépassent {{count}} caractères. Votre texte a été conservé. S'il s'agit de l'original, enregistrez-le en .txt et utilisez Choisir un fichier.",
      missingSource:
        "Choisissez un fichier .txt, .md ou .docx à adapter, puis répartissez ses chapitres en épisodes.",
      signedOutHint:
        "Connectez-vous pour importer un document. D'ici là, vos notes deviennent un brouillon local.",
    },
    episodeBudget: {
      currentCharge: "Débité maintenant",
      laterCharge_one:
        "Étapes suivantes : environ {{count}} crédit, débité au lancement de chaque étape.",
      laterCharge_other:
        "Étapes suivantes : environ {{count}} crédits, débités au lancement de chaque étape.",
      balance_one: "{{count}} crédit disponible",
      balance_other: "{{count}} crédits disponibles",
      balanceUnknown: "Votre solde n'a pas pu être actualisé. Il sera vérifié avant tout débit.",
      estimateUnavailable:
        "L'estimation de l'épisode complet n'est pas disponible. Vous pouvez continuer ; les étapes suivantes utilisent leurs prix annoncés.",
      formChanged:
        "Votre histoire ou vos réglages ont changé. Vérifiez le budget mis à jour et réessayez.",
      confirmTitle: "Confirmer cette création",
      autoReady: "Une fois confirmé, chaque étape s'enchaîne seule jusqu'à l'épisode terminé.",
      stepReady: "Une fois confirmé, le synopsis est écrit ; vous validez chaque étape suivante.",
    },
    creation: {
      localDraft: "Enregistré d'abord en local. Aucune génération ni aucun crédit pour l'instant.",
      createDraft: "Créer un brouillon",
    },
    common: {
      back: "Retour",
    },
  },
} satisfies DesktopTexts;
