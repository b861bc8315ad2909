import type { DesktopTexts } from "../../texts";

// The production sheet, the shot editor and their exports.
export default {
  desktop: {
    feedback: {
      editShot: "Redessiner le plan {{number}}…",
      editShotHint: "Ouvrir ce plan dans l’éditeur",
      rewriteBody:
        "L’IA réécrit le script de cet épisode selon votre consigne. Vous pourrez restaurer la version précédente.",
      rewriteTitle: "Réécrire cet épisode ?",
    },
    production: {
      assemblyOptions: "Options de montage",
      backgroundMusic: "Musique de fond",
      balance: "Solde",
      confirmCredits_one: "Confirmer · {{count}} crédit",
      confirmCredits_other: "Confirmer · {{count}} crédits",
      filmedEditLocked: "Ce plan est tourné : sa mise en scène et ses dialogues sont verrouillés.",
      manualEditFree: "Modifier à la main est gratuit ; appliquer les modifications est payant.",
      mediaComplete: "Toutes les images et tous les plans sont prêts",
      finalCutNotReady: "Pas encore prêt pour le montage final",
      mediaGateOtherScripts:
        "Les scripts d’autres épisodes sont encore en cours d’écriture. Les médias pourront démarrer ensuite.",
      mediaGateScriptRunning:
        "Le script de cet épisode est en cours d’écriture. Les médias pourront démarrer ensuite.",
      mediaGateUnavailable: "Impossible de créer des médias pour ce projet pour le moment.",
      narrationCards: "Cartons de narration",
      quoteSummary: "{{shots}} · {{credits}}, prix calculé par le serveur.",
      revertWarning:
        "Le script actuel est remplacé par la version précédente ; les images et vidéos de l’épisode seront refaites.",
      saveBeforeRewriteAssembled: "Enregistrer le montage final",
      saveBeforeRewriteFailed: "Le fichier n’a pas pu être enregistré. Rien n’a changé.",
      saveBeforeRewriteOptional: "L’enregistrement est facultatif et ne lance pas la réécriture.",
      saveBeforeRewriteSaved: "Enregistré sur votre ordinateur.",
      saveBeforeRewriteSaving: "Enregistrement…",
      saveBeforeRewriteShot: "Enregistrer le plan {{number}}",
      saveBeforeRewriteTitle: "Garder d’abord vos vidéos ?",
      saveBeforeRewriteWarning: "La réécriture remplace les vidéos de cet épisode.",
      starredCount_one: "{{count}} marqué",
      starredCount_other: "{{count}} marqués",
      stepFilming: "Tournage",
      stepFinalCut: "Montage final",
      stepFrames: "Images",
      tabProduction: "Production",
      transition: "Transition",
    },
    productionStatus: {
      accepted: "Demande acceptée. Suivi de la progression…",
      applyRolledBack:
        "L’application de vos modifications n’a pas abouti. Votre script est inchangé.",
      checkStatus: "Vérifier l’état",
      lastRewriteRolledBack:
        "La dernière réécriture n’a pas abouti ; le script est resté tel quel.",
      loadLatest: "Charger le dernier script",
      newScriptAvailable:
        "Un script plus récent est arrivé pendant votre modification. Votre brouillon est conservé.",
      operationFailed: "La demande n’a pas abouti. Vérifiez l’épisode et réessayez.",
      refreshFailed: "Impossible de lire le dernier état.",
      requestUnknown:
        "Le résultat de l’envoi est inconnu. Vérification de l’état avant d’autoriser un nouvel envoi…",
      requestUnsettled:
        "Le service n’a jamais montré cette demande en cours. Vérifiez l’épisode avant de réessayer.",
      rewriteRolledBack: "La réécriture n’a pas abouti. Votre script est inchangé.",
      scriptDone: "Script prêt.",
      scriptFailed: "Le script de cet épisode a échoué. Réécrivez-le pour réessayer.",
      scriptMissing: "Cet épisode n’a pas encore de script.",
      statusFailed: "Impossible de lire l’épisode.",
    },
    shotEditor: {
      addLine: "Ajouter une réplique",
      direction: "Mise en scène",
      lineText: "Réplique {{n}}",
      play: "Lire le plan",
      removeLine: "Supprimer la réplique {{n}}",
      tabEdit: "Modifier",
      tabVersions: "Versions",
    },
    works: {
      assemblyHint: "Tous les plans sont tournés. Montez-les en épisode.",
      exportPdf: "Exporter le script en PDF",
      exportVideo: "Exporter la vidéo",
      savedIn: "« {{file}} » enregistré dans {{folder}}",
    },
  },
} satisfies DesktopTexts;
