import type { PackTexts } from "../namespaces";

// Quick clips and the showcase with its cast-me dialog.
export default {
  drama: {
    clip: {
      title: "Clip rapide",
      subjectStep: "Qui joue",
      promptStep: "Ce qui se passe",
      durationStep: "Durée",
      promptPlaceholder: "Un moment, une action : qui fait quoi, où, et avec quelle émotion.",
      castPendingCta: "Choisissez d’abord un acteur",
      castCreateCta: "Créez d’abord votre acteur",
      promptPendingCta: "Décrivez maintenant ce qu’il faut tourner",
      generate: "Générer le clip",
      castPendingHint: "Choisissez d’abord un acteur — ou utilisez votre propre photo",
      confirmDesc: "Un clip de {{sec}} s, qualité {{tier}}, avec le son.",
      generatingHint: "Démarrage…",
      realfaceBlockedBody:
        "Cette qualité ne peut pas filmer l’apparence d’une personne réelle. Choisissez Haute définition ou Cinéma, ou un autre acteur.",
      overloadTitle: "Trop d’histoire pour {{sec}} secondes",
      overloadBody:
        "Le texte contient plus d’action qu’un court clip ne peut en montrer. Raccourcissez-le ou laissez l’IA le condenser.",
      overloadPolish: "Condenser à {{sec}} s avec l’IA",
      overloadDirector: "En faire plutôt une série",
      taskUnavailableBody:
        "Nous avons perdu la trace de ce clip. Vous le trouverez dans Œuvres → Clips rapides.",
      organize: "Structurer",
      polishInputChanged:
        "Votre texte ou vos réglages ont changé pendant le travail de l’IA. Réessayez.",
      organizeUnavailable: "Il n’y a rien à structurer dans ce texte.",
      organizeUnchanged: "Votre texte est déjà bien structuré.",
      organizeDone: "Découpé en temps forts — modifiez-le à votre guise.",
      organizeFailed: "Impossible de structurer le texte. Réessayez.",
      restoreOriginal: "Reprendre mon texte",
      restoreEditsBody:
        "Revenir à votre texte d’origine efface les modifications faites depuis. Continuer ?",
      repolishHint: "Améliorer à nouveau pour cet acteur",
      templateLockedHint:
        "Ce plan suit le script du modèle — c’est ce qui le rend fidèle à l’exemple.",
      photoConsentTitle: "À propos de la photo",
      photoConsentBody:
        "Si une personne figure sur la photo, assurez-vous d’avoir son accord. La photo est envoyée comme référence pour générer ce clip, et la personne peut apparaître à l’écran.",
      addProp: "Ajouter un accessoire",
      addPlace: "Ajouter un lieu",
      removePhoto: "Retirer la photo",
      assetPersonTitle: "Il y a une personne sur cette photo",
      assetPersonBody:
        "Les photos de référence servent aux accessoires et aux lieux. Pour mettre une personne à l’écran, faites-en d’abord un acteur.",
      assetPersonRetry: "Choisir une autre photo",
      assetPersonAsCast: "En faire un acteur",
      kindBadgePlace: "Lieu",
      kindBadgeProp: "Accessoire",
      placeHint: "Le clip se déroule dans ce lieu.",
      assetHint: "Facultatif : une photo d’accessoire ou de lieu à intégrer au plan.",
      ownPhoto: "Utiliser ma photo",
      castManage: "Gérer ma distribution",
      castEmptyHint:
        "Pas encore d’acteur. Choisissez « {{label}} » pour en créer un à partir d’une photo.",
      castFullBody:
        "Votre distribution est complète. Retirez un acteur dans Ma distribution pour en ajouter un.",
      durValue: "{{sec}} s",
      durCredits: "{{n}} crédits",
      durAfford: "Le solde couvre ×{{count}}",
      durAffordNone: "Crédits insuffisants",
      settings: "Réglages",
      quality: "Qualité",
      ratio: "Format",
      style: "Style visuel",
      costNote: "Débité au lancement du clip ; un clip échoué est remboursé.",
      readbackChar: "Avec {{name}} en vedette, et votre photo dans le plan.",
      readbackCharNoPhoto: "Avec {{name}} en vedette.",
      failedRefundedTitle: "Ce clip n’a pas abouti — vos crédits sont rendus",
      failed: "Un problème est survenu pendant la création du clip.",
      genTitle: "Tournage de votre clip…",
      genLeaveHint:
        "Vous pouvez fermer cette fenêtre : le clip continue et arrivera dans vos Œuvres.",
      save: "Enregistrer la vidéo",
      sharePreparing: "Enregistrement…",
      savedAs: "Enregistré sous {{name}}",
      again: "En faire un autre",
      againNeedCredits: "Obtenir des crédits",
      againWith: "Un autre avec {{name}}",
    },
    clipStyle: {
      auto: "Automatique",
    },
    common: {
      play: "Lire",
    },
    cast: {
      card: {
        drawing: "Esquisse en cours…",
      },
    },
    errors: {
      castPending:
        "Le portrait de l’acteur est encore en cours de dessin. Patientez un instant puis réessayez.",
    },
  },
  showcase: {
    brand: "Vitrine",
    feed: {
      loading: "Le rideau se lève…",
      errorTitle: "Impossible d’ouvrir la Vitrine",
      errorBody: "Le réseau s’est assoupi. Réessayez.",
      retry: "Réessayer",
      emptyTitle: "La Vitrine ouvre bientôt",
      emptyBody: "Les films d’exemple sont encore en production. Créez d’abord le vôtre.",
      upNextCountdown: "L’épisode {{count}} commence dans {{seconds}} s",
      cancelAutoPlay: "Annuler la lecture automatique",
      autoPlayPaused: "Lecture automatique en pause",
      playEpisode: "Lire l’épisode {{count}}",
      seriesFinished: "Série terminée",
      replaySeries: "Revoir depuis l’épisode 1",
      clipBadge: "Modèle · un clip",
      episodeProgress: "Épisode {{current}} sur {{total}}",
      metaEpisodes: "{{count}} épisodes",
      tryCredits: "~{{count}} crédits pour essayer",
      muteOn: "Muet",
      muteOff: "Son",
      keysHint: "↑ ↓ pour parcourir · M pour le son",
      useTemplate: "Tourner avec ce modèle",
      playlist: "Liste de lecture",
      filters: "Afficher",
    },
    cta: {
      castMe: "C’est moi la vedette",
    },
    category: {
      all: "Tout",
      clip: "Clip rapide",
      series: "Série",
    },
    cast: {
      title: "C’est moi la vedette",
      original: "Original : {{title}}",
      compareOriginal: "Rôle principal d’origine",
      uploaded: "Importée",
      addPhoto: "Ajouter votre photo",
      leadUploadHint: "De face, bien éclairé (sans lunettes de soleil ni chapeau)",
      nameSection: "Nommer le rôle principal",
      namePlaceholder: "Donnez un nom au rôle principal",
      nameHintLead: 'Laissez vide pour garder "{{name}}"',
      qualitySection: "Qualité",
      tags: {
        standard: "Rendu anime · le moins cher",
        hd: "Net et fluide · son natif",
        cinema: "Qualité maximale · grand écran",
      },
      lockedHint: "Le style et le genre suivent l’original et ne peuvent pas être modifiés",
      firstEpisodeSection: "Tourner d’abord l’épisode 1 (sur {{total}})",
      firstEpisodePrice: "Épisode 1 · environ {{n}} crédits — puis épisode par épisode",
      ctaGoLead: "Créer maintenant · Je joue le rôle principal",
      ctaUploading: "Préparation…",
      confirmDesc:
        "Refaire {{count}} épisode(s) en qualité {{tier}} avec vous dans le rôle principal.",
      noFaceBody:
        "Il s’agit de VOUS mettre (ou votre animal) dans le rôle principal. Une photo nette suffit.",
    },
    errors: {
      pickFailed: "Impossible d’utiliser cette photo. Essayez-en une autre.",
    },
  },
} satisfies PackTexts;
