import type { DesktopTexts } from "../../texts";

// The shell's navigation, project rail, palette, status-line messages and its stand-ins for
// screens that a version does not have yet.
export default {
  desktop: {
    nav: {
      commands: "Commandes",
      account: "Compte et paramètres",
    },
    rail: {
      workspace: "Espace de travail",
      find: "Tout rechercher",
      cloudConnected: "Cloud connecté",
      cloudSynced_one: "{{count}} production cloud synchronisée.",
      cloudSynced_other: "{{count}} productions cloud synchronisées.",
      localPreview: "Brouillons locaux",
      cloudAfterSignIn: "Connectez-vous pour synchroniser vos productions cloud.",
    },
    palette: {
      label: "Palette de commandes",
      placeholder: "Aller à une production ou une commande…",
      none: "Aucune production ni commande ne correspond.",
      action: "Action rapide",
      navigate: "Naviguer",
      settings: "Réglages",
      production: "Production cloud",
      open: "Ouvrir",
      toggle: "Afficher ou masquer",
    },
    toast: {
      connected_one: "Connexion sécurisée · productions cloud trouvées : {{count}}.",
      connected_other: "Connexion sécurisée · productions cloud trouvées : {{count}}.",
      disconnected: "Déconnecté. Les brouillons locaux restent disponibles.",
      draft: "Brouillon créé sur cet ordinateur. Aucun crédit n’a été utilisé.",
    },
    library: {
      allWork: "Toutes les créations",
    },
    studio: {
      preview: "Aperçu",
    },
    studioEmpty: {
      states: {
        cloudReadFailed: {
          body: "Le dernier chapitre connu reste affiché. Essayez d’actualiser ses détails.",
        },
        localDraft: {
          body: "Vous êtes connecté. Ce brouillon enregistré n’a pas été envoyé dans le cloud et ne peut pas encore être généré.",
        },
      },
    },
    accountDeletion: {
      scheduledNotice:
        "Suppression de Sorvanta programmée. Vos autres produits Veltrop ne changent pas.",
    },
    crash: {
      title: "Sorvanta Studio a rencontré un problème",
      body: "Rechargez la fenêtre. Si le problème revient, recommencez avec un espace de travail vide.",
      reload: "Recharger",
      reset: "Commencer avec un espace de travail vide",
    },
  },
} satisfies DesktopTexts;
