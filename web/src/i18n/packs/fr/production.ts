import type { PackTexts } from "../namespaces";

// The production sheet and the shot editor: script, frames, filming, reshoots and the final cut.
export default {
  drama: {
    assemble: {
      confirm: {
        cta: "Monter l’épisode",
      },
      menuPlay: "Lire le montage final",
      menuProcessing: "Montage de l’épisode…",
      menuQueuing: "En file d’attente…",
      menuStart: "Prêt pour le montage final",
      queued: "Montage en file : le montage final apparaîtra ici dès qu’il sera prêt.",
    },
    blockRetake: {
      block: "Plans {{from}}–{{to}} · {{s}} s",
      blockSingle: "Plan {{n}} · {{s}} s",
      perShotAsk: "Retourner plan par plan",
      perShotDescTag: "Chaque plan de ce bloc est retourné séparément.",
      retake_one: "Retourner ce bloc −{{count}} crédit",
      retake_other: "Retourner ce bloc −{{count}} crédits",
      retakeDescTag: "Les plans de ce bloc sont retournés en une seule prise.",
      title: "Retourner un bloc",
    },
    clip: {
      realFaceTierSwitch: "Retourner en HD plan par plan",
    },
    common: {
      done: "Terminé",
      retry: "Réessayer",
      save: "Enregistrer",
    },
    episodeReview: {
      checkContinuity: "Vérifier la continuité",
      continuityIssue: "Ép. {{n}} · {{issue}}",
      continuityOk: "Aucun problème de continuité.",
      continuityTitle: "Continuité",
      estimateEpisode_one: "Tourner le {{count}} plan restant",
      estimateEpisode_other: "Tourner les {{count}} plans restants",
      estimateEpisodeProvisional:
        "Environ {{credits}} pour {{shots}} ; le prix final est fixé au lancement.",
      imagesStarted: "Les images sont en cours de dessin.",
      mixByStar: "Tourner les plans étoilés en meilleure qualité",
      shootStarted: "Le tournage a commencé.",
    },
    errors: {
      busy: "Une génération est déjà en cours",
      needBoardImage: "Dessinez l’image de ce plan avant de le tourner.",
      realfaceBody:
        "Ce plan montre le visage d’une personne réelle, que ce moteur ne peut pas tourner. Choisissez un moteur HD et réessayez.",
    },
    gallery: {
      draw: "Dessiner l’image",
      drawPlaceholder: "Facultatif : que doit montrer cette image ?",
      drawStarted: "L’image est en cours de dessin.",
      drawTitle: "Dessiner ce plan",
      lockedByVideo: "Ce plan est déjà tourné : son image ne peut plus être redessinée.",
      redraw: "Redessiner l’image",
      redrawPlaceholder: "Facultatif : que faut-il changer ?",
      redrawStarted: "L’image est en cours de redessin.",
      redrawTitle: "Redessiner ce plan",
    },
    player: {
      generateVideo: "Tourner ce plan",
      regenerateVideo: "Retourner ce plan",
    },
    reader: {
      applyConfirmBody:
        "Appliquer vos modifications réécrit le storyboard de l’épisode ; ses images et vidéos seront refaites.",
      applyConfirmTitle: "Appliquer vos modifications ?",
      applyCta_one: "Appliquer · {{count}} crédit",
      applyCta_other: "Appliquer · {{count}} crédits",
      applyDirty: "Votre script modifié est enregistré mais pas encore appliqué.",
      applyStarted: "Application de vos modifications…",
      discard: "Restaurer la version précédente",
      discarded: "La version précédente est restaurée.",
      editEmpty: "Le script ne peut pas être vide.",
      editSave: "Enregistrer le script",
      editSaved: "Enregistré",
      editTitle: "Modifier le script",
      oldVersion: "Version précédente",
      rewrite: "Réécriture IA",
      rewriteChipConflict: "Aiguiser le conflit",
      rewriteChipHappyEnd: "Offrir une fin heureuse",
      rewriteChipTighter: "Resserrer le rythme",
      rewriteForceBody:
        "Cet épisode a déjà des images ou des vidéos. Réécrire le script les remplace ; enregistrez d’abord ce que vous voulez garder.",
      rewriteForceTitle: "Réécrire et remplacer les médias ?",
      rewritePlaceholder: "Comment l’IA doit-elle modifier cet épisode ? (facultatif)",
    },
    transition: {
      cut: "Coupe franche",
      dissolve: "Fondu enchaîné",
      fade: "Fondu",
    },
    versions: {
      empty: "Aucune version pour l’instant.",
      sourceAi: "IA",
      sourceManual: "Manuel",
      sourceUpload: "Importée",
    },
    workflow: {
      autoLeave: "Vous pouvez fermer cette fenêtre : le travail continue dans le cloud.",
      budgetDue: "À payer maintenant",
      budgetFree: "Gratuit",
      budgetNextStep: "Étape suivante · {{step}}",
      ctaImagesNoPrice: "Dessiner toutes les images",
      ctaVideosNoPrice: "Tourner tous les plans",
      reason_assemble: "Tous les plans sont tournés. Montez l’épisode dans l’onglet suivant.",
      reason_choice_direction: "Les images sont prêtes. Vérifiez-les, puis tournez les plans.",
      reason_credits: "Votre solde ne couvre pas cette estimation.",
      reason_image_review_anchor:
        "Les images ancrent chaque plan. Dessinez-les d’abord, puis tournez.",
      storyboardReviewTitle: "Dessiner les images du storyboard",
    },
    workshop: {
      starShot: "Marquer ce plan",
      unstarShot: "Retirer la marque",
      upgradeHD: "Image HD",
      uploadMine: "Utiliser mon image",
      uploadedBadge: "Importée",
    },
  },
} satisfies PackTexts;
