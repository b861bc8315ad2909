import type { DesktopTexts } from "../../texts";

// The works library: its heading, filters, clip history, empty states and exports.
export default {
  desktop: {
    works: {
      create: "Nouvelle œuvre",
      saveLocal: "Enregistrer sur l'ordinateur",
      clipsSignInTitle: "Connectez-vous pour voir vos clips",
      clipsSignInBody:
        "Vos clips rapides sont conservés avec votre compte, sur chaque ordinateur que vous utilisez.",
      empty: "Votre prochaine histoire commence ici",
      emptyBody:
        "Lancez un drame ou tournez un clip rapide. Tout ce que vous créez est conservé ici.",
      moreActions: "Actions sur l'œuvre",
      noExports: "Aucun fichier n'est encore prêt à exporter.",
      exportNotReady: "Ce fichier n'est pas encore prêt. Actualisez puis réessayez.",
      collectionsError: "Impossible de charger les collections. Essayez d'actualiser.",
      refresh: "Actualiser",
      typeFilter: "Type d'œuvre",
      statusFilter: "État de production",
    },
    quickClipHistory: {
      historyError:
        "Impossible de charger l'historique des clips rapides. Réessayez pour vérifier vos tâches.",
      olderError: "Impossible de charger les entrées plus anciennes. Réessayez.",
      loadMore: "Charger les entrées plus anciennes",
      loadingMore: "Chargement des entrées plus anciennes…",
      taskError: "Impossible d'actualiser cette tâche. Son dernier état connu est affiché.",
    },
  },
} satisfies DesktopTexts;
