import type { DesktopTexts } from "../../texts";

// The desktop updater's notice, settings block and sidebar entry.
export default {
  desktop: {
    updater: {
      sidebarCheck: "Rechercher des mises à jour",
      sidebarAvailable: "Nouvelle version",
      sidebarDownloadPage: "Télécharger la dernière version",
      title: "Mises à jour de l’application",
      available: "Sorvanta {{version}} est disponible",
      currentVersion: "Version installée : {{version}}",
      current: "Vous utilisez la dernière version.",
      check: "Rechercher des mises à jour",
      checking: "Recherche de mises à jour…",
      view: "Voir la mise à jour",
      download: "Télécharger la mise à jour",
      downloading: "Téléchargement de la mise à jour…",
      retrying: "Connexion interrompue. Nouvelle tentative…",
      verifying: "Vérification de la mise à jour…",
      downloaded: "Signature vérifiée. La mise à jour est prête.",
      restart: "Redémarrer et installer",
      restarting: "Préparation du redémarrage…",
      installing: "Installation de la mise à jour et redémarrage…",
      later: "Plus tard",
      close: "Fermer",
      retry: "Réessayer",
      progress: "{{downloaded}} / {{total}} Mo",
      progressUnknown: "{{downloaded}} Mo téléchargés",
      speedMB: "{{speed}} Mo/s",
      speedKB: "{{speed}} Ko/s",
      remaining: "Environ {{time}} restantes",
      estimating: "Estimation de la vitesse de téléchargement…",
      failed: "Impossible de rechercher ou de télécharger la mise à jour. Réessayez.",
      signatureFailed:
        "La signature de la mise à jour n’a pas pu être vérifiée. L’installation a été bloquée.",
      installFailed:
        "Impossible d’installer la mise à jour. Réessayez ou téléchargez-la depuis le site web.",
      restartBlocked:
        "Terminez l’opération en cours et enregistrez votre travail avant de redémarrer.",
      notConfigured:
        "Les mises à jour dans l’application ne sont pas disponibles pour cette version. Téléchargez la dernière version depuis le site web.",
      unsupported:
        "Les mises à jour dans l’application ne sont pas disponibles pour cette installation. Utilisez le téléchargement du site web.",
      preview:
        "La recherche de mises à jour est disponible dans l’application de bureau installée.",
      downloadPage: "Ouvrir la page de téléchargement",
    },
  },
} satisfies DesktopTexts;
