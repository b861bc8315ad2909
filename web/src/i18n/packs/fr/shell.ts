import type { PackTexts } from "../namespaces";

// The shell's navigation, creation paths, AI-consent question and shared labels.
export default {
  drama: {
    tabs: {
      create: "Créer",
      works: "Œuvres",
    },
    cast: {
      title: "Ma distribution",
    },
    works: {
      dramaKind: "Drames",
      clipKind: "Clips rapides",
      collectionKind: "Collections",
    },
    home: {
      creationEyebrow: "Choisissez comment tourner",
      creationHint: "Selon le résultat et le contrôle",
      clipTag: "COMMENCEZ ICI",
      ctaClip: "Tourner un clip",
      ctaClipSub: "Un prompt ou une photo devient une courte vidéo",
      stepTag: "CONTRÔLE TOTAL",
      ctaDirector: "Mode réalisateur",
      ctaDirectorSub: "Scénario → storyboard → vidéo",
      ctaDrama: "Créer un drame complet",
      ctaDramaSub:
        "Choisissez un genre et un rôle principal ; nous écrivons et tournons les épisodes",
    },
    gallery: {
      statusReview: "À relire",
      statusCompleted: "Terminé",
      filterOngoing: "En production",
    },
    series: {
      draft: "Brouillon",
    },
    common: {
      netRetry: "Souci de réseau — veuillez réessayer.",
      generating: "Génération en cours",
      subtitles: "Sous-titres",
      muteOn: "Son coupé",
      muteOff: "Son activé",
      delete: "Supprimer",
      cancel: "Annuler",
    },
    aiConsent: {
      title: "À propos de la génération par IA",
      intro:
        "Sorvanta utilise des modèles d’IA pour transformer vos idées, scénarios et photos en scénarios, images, voix et vidéos.",
      dataText:
        "Ce que vous saisissez et importez est envoyé à nos fournisseurs d’IA uniquement pour créer votre contenu.",
      guard1: "Votre contenu n’est jamais utilisé pour entraîner des modèles publics.",
      guard2: "Vous pouvez supprimer vos projets et vos imports à tout moment.",
      guard3: "Le contenu généré vous appartient, dans le cadre de nos conditions d’utilisation.",
      decline: "Pas maintenant",
      agree: "Accepter et continuer",
    },
  },
  showcase: {
    tab: "Vitrine",
  },
  academy: {
    navigationTitle: "Académie",
  },
  mine: {
    menu: {
      agreement: "Conditions",
      privacy: "Confidentialité",
      feedback: "Aide",
      settings: "Réglages",
    },
  },
  common: {
    normal: {
      unknownError: "Une erreur s’est produite",
      loading: "Chargement...",
    },
  },
} satisfies PackTexts;
