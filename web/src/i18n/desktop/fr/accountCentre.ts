import type { DesktopTexts } from "../../texts";

// The account centre's own texts: the membership panel, web billing, sign-out and deletion.
export default {
  desktop: {
    account: {
      version: "{{name}} {{version}} · {{platform}}",
      clearFailed: "Impossible d'effacer la session.",
    },
    common: {
      disconnect: "Se déconnecter",
    },
    store: {
      title: "Abonnement et crédits",
      websiteBadge: "Sorvanta sur le web",
      directDesc:
        "Dans l'édition directe, gérez l'abonnement et les crédits sur le site de Sorvanta.",
      manageWeb: "Gérer sur le web",
      shared: "L'abonnement, les projets et les crédits sont partagés avec le mobile et le web.",
      appStoreBadge: "Boutique intégrée",
      appStoreDesc:
        "Abonnez-vous ou ajoutez des crédits avec le paiement intégré sécurisé. La boutique indique votre prix local.",
      restore: "Restaurer les achats",
      restoring: "Restauration…",
      loading: "Chargement des produits de la boutique intégrée",
      subscriptions: "Abonnement",
      credits: "Packs de crédits",
      perMonth: "/ mois",
      buy: "Acheter",
      buying: "Traitement…",
      active: "Actuel",
      points_one: "{{count}} crédit",
      points_other: "{{count}} crédits",
      purchaseSuccess: "Achat confirmé. Votre compte est à jour.",
      restoreSuccess_one: "{{count}} abonnement restauré.",
      restoreSuccess_other: "{{count}} abonnements restaurés.",
      restoreNone: "Aucun abonnement à restaurer.",
      deferred: "Cet achat attend une approbation.",
      unavailable: "Les achats intégrés ne sont pas disponibles sur cet ordinateur.",
      verificationPending:
        "La boutique a peut-être accepté le paiement, mais la livraison n'est pas terminée. Pour l'abonnement, utilisez Restaurer les achats ; pour les crédits, réessayez le même pack.",
      catalogFailed: "Impossible de charger les produits de la boutique intégrée.",
      purchaseFailed: "L'achat n'a pas abouti. Vous n'avez pas été débité.",
      restoreFailed: "Impossible de restaurer les achats.",
      retry: "Réessayer",
      secure:
        "La boutique gère le paiement. Sorvanta vérifie la livraison avant de clôturer la transaction.",
    },
    storeWeb: {
      opening: "Ouverture de la gestion du compte sur le site…",
      manualHint:
        "Le site s'ouvre sans votre session de bureau. Connectez-vous-y pour gérer l'abonnement ou les crédits.",
      manualAction: "Se connecter sur le site pour recharger",
      authRequired: "Connectez-vous avant d'ouvrir la gestion du compte sur le site.",
      authExpired: "Votre connexion n'a pas pu être vérifiée. Reconnectez-vous et réessayez.",
      network:
        "Impossible de joindre la gestion du compte sur le site. Vérifiez votre connexion et réessayez.",
      browserFailed:
        "Impossible d'ouvrir votre navigateur. Vérifiez votre navigateur par défaut et réessayez.",
      untrustedLink:
        "Le lien du site n'a pas pu être vérifié. Mettez l'application à jour ou contactez l'assistance.",
      unavailable: "La gestion du compte sur le site est indisponible. Réessayez plus tard.",
    },
    accountDeletion: {
      action: "Supprimer le compte Sorvanta",
      title: "Supprimer votre compte Sorvanta",
      description:
        "Cela ne concerne que Sorvanta. Votre connexion Veltrop partagée et vos comptes dans d'autres produits restent actifs. Vous avez 7 jours pour annuler ; ensuite, l'accès à Sorvanta est désactivé et le compte Sorvanta n'est conservé que sous forme d'enregistrement supprimé logiquement.",
      subscriptionNotice:
        "Les abonnements actifs ne sont pas résiliés automatiquement. Gérez-les dans la boutique ou auprès du prestataire de paiement où vous vous êtes abonné.",
      typeToConfirm: "Saisissez {{token}} pour programmer la suppression.",
      invalidConfirmation: "Saisissez exactement {{token}} pour continuer.",
      keepAccount: "Garder Sorvanta",
      scheduleAction: "Programmer la suppression",
      pendingTitle: "Suppression de Sorvanta programmée",
      pendingDescription: "Elle prendra effet le {{date}}. Vous pouvez l'annuler d'ici là.",
      cancelDeletion: "Annuler la suppression",
      cancelledNotice: "Suppression de Sorvanta annulée.",
      error: "Impossible de mettre à jour la suppression du compte Sorvanta.",
    },
  },
} satisfies DesktopTexts;
