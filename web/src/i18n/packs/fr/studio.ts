import type { PackTexts } from "../namespaces";

// The studio: outline review, workbench, project characters and settings, adding an episode.
export default {
  drama: {
    common: {
      creditsCount_one: "{{count}} crédit",
      creditsCount_other: "{{count}} crédits",
      shotsCount_one: "{{count}} plan",
      shotsCount_other: "{{count}} plans",
      confirm: "Confirmer",
    },
    workflow: {
      title: "Atelier de l'épisode",
      stepScript: "Scénario",
      stepImage: "Images",
      stepVideo: "Tournage",
      stepCut: "Montage final",
    },
    outline: {
      title: "Synopsis",
      editEp: "Modifier",
      editTitle: "Modifier l'épisode",
      fieldTitle: "Titre",
      fieldSynopsis: "Résumé",
      save: "Enregistrer",
      saving: "Enregistrement…",
      mergeUp: "Fusionner avec le précédent",
      skipEp: "Passer",
      lastOne: "Il faut au moins un épisode",
      failed: "Échec du synopsis — crédits remboursés",
      waiting: "La scénariste en chef écrit…",
      episodesTitle: "Épisodes",
      episodesCount_one: "{{count}} épisode",
      episodesCount_other: "{{count}} épisodes",
      editHint: "Modifiez, fusionnez ou passez des épisodes avant de confirmer.",
      writeEndingTitle: "Comment doit-il finir ?",
      endingAiDecides: "Laisser l'IA décider",
      endingMine: "Je l'écris",
      endingHint: "une ou deux phrases suffisent",
      scriptCostTitle: "Écriture du scénario (facturée maintenant)",
      scriptCostDetail_one: "Scénario de {{count}} épisode",
      scriptCostDetail_other: "Scénarios de {{count}} épisodes",
      mediaLaterDetail:
        "Les images et le tournage sont facturés plus tard, plan par plan : {{boards}}",
      confirmScriptHint:
        "Le scénario de chaque épisode est écrit maintenant et facturé une seule fois.",
      mediaStopAnytime: "Vous pouvez vous arrêter avant les images et le tournage à tout moment.",
    },
    casting: {
      title: "Distribution",
      sheetTitle: "Distribution de {{name}}",
      aiGhost: "Créé par l'IA",
      protagonist: "Premier rôle",
      headline_one: "{{count}} personnage dans cette histoire",
      headline_other: "{{count}} personnages dans cette histoire",
      subline: "Distribuez-les depuis votre bibliothèque ou laissez l'IA les créer.",
      emptyRosterHint:
        "Votre bibliothèque ne contient pas encore de personnage terminé : l'IA créera tous les rôles.",
      confirmCta: "Valider la distribution · Action !",
    },
    cast: {
      edit: {
        title: "Modifier",
        save: "Enregistrer",
        delete: "Supprimer le personnage",
        deleteConfirmTitle: "Supprimer ce personnage ?",
        deleteConfirmBody: "{{name}} sera retiré de cette histoire.",
        portraitStaleTitle: "Portrait obsolète",
        portraitStaleBody:
          "La description a changé. Régénérez le portrait ou importez une photo pour qu'il corresponde.",
      },
      create: {
        needName: "Donnez un nom au personnage.",
        needDesc: "Décrivez le personnage.",
        photoError: "Impossible d'importer la photo. Essayez-en une autre.",
        photoGuide: {
          title: "Utiliser une photo de référence",
          realisticLimit:
            "La photo d'une personne réelle ne peut être utilisée qu'avec son accord ; le portrait la suit de près.",
        },
        voice: {
          disclaimer: "Les voix sont synthétiques et ne font qu'approcher le style choisi.",
        },
      },
      age: {
        teen: "Adolescent",
        youth: "Jeune",
        adult: "Adulte",
        mid: "Âge mûr",
        senior: "Âgé",
      },
      empty: {
        title: "Aucun personnage pour l'instant",
        body: "Les personnages de l'histoire apparaîtront ici une fois le synopsis écrit.",
      },
      consent: {
        text: "Je confirme avoir le droit d'utiliser cette photo et j'accepte qu'elle serve à créer ce personnage.",
      },
    },
    characters: {
      title: "Distribution",
      consistencyHint:
        "Les portraits gardent à chaque personnage le même visage dans tous les plans.",
      generating: "Portrait en cours…",
      failed: "Échec du portrait",
      uploadSource: "D'après votre photo",
      protagonist: "Premier rôle",
      supporting: "Second rôle",
      regenerate: "Régénérer le portrait",
      regenSubmit_one: "Régénérer · {{count}} crédit",
      regenSubmit_other: "Régénérer · {{count}} crédits",
      upload: "Importer une référence",
      notes: "Notes pour le portrait",
      notesPlaceholder: "ex. cheveux plus courts, une écharpe rouge",
      fieldName: "Nom",
      fieldDescription: "Description",
      fieldGender: "Genre",
      fieldAge: "Âge",
      fieldVoice: "Voix",
      genderFemale: "Féminin",
      genderMale: "Masculin",
      price_one: "Portrait : {{count}} crédit",
      price_other: "Portrait : {{count}} crédits",
      list: "Personnages",
    },
    voicePicker: {
      auto: "Automatique",
      autoHint: "selon le personnage",
      styles: {
        deep_magnetic: "Grave et envoûtante",
        bright_clear: "Vive et claire",
        husky: "Voilée",
        gentle_soft: "Douce et tendre",
        lazy_calm: "Nonchalante et posée",
        cold_distant: "Froide et distante",
        sweet_playful: "Douce et espiègle",
        powerful: "Puissante",
      },
    },
    clip: {
      photoConsentAgree: "J'ai l'autorisation",
    },
    tone: {
      aiBadge: "Choix de l'IA",
      names: {
        blaze: "Brasier",
        still: "Calme",
        noir: "Sombre",
        warm: "Chaleureux",
        wild: "Sauvage",
      },
      reasons: {
        blaze: "Coupes rapides et gros enjeux",
        still: "Moments paisibles qui s'attardent",
        noir: "Ombres, secrets et pluie",
        warm: "Lumière douce et cœurs proches",
        wild: "Couleurs audacieuses et surprises",
      },
    },
    titleHooks: {
      regenerate: "Mélanger",
      label: "Idées de titre de l'IA",
      styles: {
        suspense: "Suspens",
        contrast: "Contraste",
        timejump: "Saut dans le temps",
      },
    },
    clipTiers: {
      names: {
        standard: "Standard",
        hd: "Haute définition",
        cinema: "Cinéma",
      },
    },
    clipCollections: {
      addToNone: "Hors collection",
      form: {
        createBtn: "Créer la collection",
      },
    },
    addEpisode: {
      continueTitle: "Continuer l'histoire",
      title: "Ajouter un épisode",
      continueDesc: "Le nouvel épisode reprend là où le précédent s'est arrêté.",
      directionLabel: "Que se passe-t-il ensuite ?",
      directionPlaceholderGeneric: "Une ligne de direction, ex. un ancien rival revient en ville",
      suggestLabel: "Idées de l'IA",
      suggestCta: "Proposer des idées",
      suggestLoading: "Réflexion…",
      lengthLabel: "Durée de l'épisode",
      depthLabel: "Jusqu'où aller ?",
      depthBoards: "D'abord le storyboard",
      depthFilm: "Jusqu'à la vidéo",
      estTotal_one: "~{{count}} crédit",
      estTotal_other: "~{{count}} crédits",
      depthBoardsNote_one: "Le tournage coûte environ {{count}} crédit de plus que le storyboard",
      depthBoardsNote_other:
        "Le tournage coûte environ {{count}} crédits de plus que le storyboard",
      confirm: "Créer et tourner",
      confirmBoards: "Créer le storyboard",
      continueLocked: "Rien à poursuivre pour l'instant",
    },
    firstShot: {
      durFlash: "Éclair ~15 s",
      durShort: "Court ~30 s",
      durStandard: "Standard ~60 s",
    },
    assemble: {
      notReady_one:
        "{{count}} plan de cet épisode est encore en attente — attendez qu'il soit terminé, puis montez",
      notReady_other:
        "{{count}} plans de cet épisode sont encore en attente — attendez qu'ils soient terminés, puis montez",
    },
  },
  showcase: {
    cast: {
      priceUnavailable:
        "Impossible d'obtenir le prix pour l'instant — réessayez plus tard ou mettez l'app à jour.",
    },
  },
  common: {
    normal: {
      saved: "Enregistré",
      save: "Enregistrer",
      finish: "Terminer",
    },
  },
} satisfies PackTexts;
