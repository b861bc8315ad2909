import type { DesktopTexts } from "../../texts";

// The account centre's own texts: the membership panel, web billing, sign-out and deletion.
export default {
  desktop: {
    account: {
      version: "{{name}} {{version}} · {{platform}}",
      clearFailed: "Die Sitzung konnte nicht gelöscht werden.",
    },
    common: {
      disconnect: "Abmelden",
    },
    store: {
      title: "Mitgliedschaft & Credits",
      websiteBadge: "Sorvanta im Web",
      directDesc:
        "In der Direktversion verwaltest du Mitgliedschaft und Credits auf der Sorvanta-Website.",
      manageWeb: "Im Web verwalten",
      shared: "Mitgliedschaft, Projekte und Credits werden mit Mobilgeräten und dem Web geteilt.",
      appStoreBadge: "In-App-Store",
      appStoreDesc:
        "Abonniere oder kaufe Credits über die sichere In-App-Abrechnung. Der Store nennt dir den lokalen Preis.",
      restore: "Käufe wiederherstellen",
      restoring: "Wird wiederhergestellt…",
      loading: "In-App-Produkte werden geladen",
      subscriptions: "Mitgliedschaft",
      credits: "Credit-Pakete",
      perMonth: "/ Monat",
      buy: "Kaufen",
      buying: "Wird bearbeitet…",
      active: "Aktuell",
      points_one: "{{count}} Credit",
      points_other: "{{count}} Credits",
      purchaseSuccess: "Kauf bestätigt. Dein Konto ist aktualisiert.",
      restoreSuccess_one: "{{count}} Abo wiederhergestellt.",
      restoreSuccess_other: "{{count}} Abos wiederhergestellt.",
      restoreNone: "Kein wiederherstellbares Abo gefunden.",
      deferred: "Dieser Kauf wartet auf Freigabe.",
      unavailable: "In-App-Käufe sind auf diesem Computer nicht verfügbar.",
      verificationPending:
        "Der Store hat die Zahlung eventuell angenommen, die Gutschrift ist aber nicht abgeschlossen. Für die Mitgliedschaft nutze „Käufe wiederherstellen“, für Credits versuche dasselbe Paket erneut.",
      catalogFailed: "Produkte aus dem In-App-Store konnten nicht geladen werden.",
      purchaseFailed: "Der Kauf wurde nicht abgeschlossen. Dir wurde nichts berechnet.",
      restoreFailed: "Käufe konnten nicht wiederhergestellt werden.",
      retry: "Erneut versuchen",
      secure:
        "Der Store wickelt die Zahlung ab. Sorvanta prüft die Gutschrift, bevor die Transaktion abgeschlossen wird.",
    },
    storeWeb: {
      opening: "Kontoverwaltung auf der Website wird geöffnet…",
      manualHint:
        "Die Website öffnet sich ohne deine Desktop-Sitzung. Melde dich dort an, um Mitgliedschaft oder Credits zu verwalten.",
      manualAction: "Auf der Website anmelden und aufladen",
      authRequired: "Melde dich an, bevor du die Kontoverwaltung auf der Website öffnest.",
      authExpired:
        "Deine Anmeldung konnte nicht bestätigt werden. Melde dich erneut an und versuche es noch einmal.",
      network:
        "Die Kontoverwaltung auf der Website ist nicht erreichbar. Prüfe deine Verbindung und versuche es erneut.",
      browserFailed:
        "Dein Browser konnte nicht geöffnet werden. Prüfe deinen Standardbrowser und versuche es erneut.",
      untrustedLink:
        "Der Link zur Website konnte nicht überprüft werden. Aktualisiere die App oder wende dich an den Support.",
      unavailable:
        "Die Kontoverwaltung auf der Website ist nicht verfügbar. Versuche es später erneut.",
    },
    accountDeletion: {
      action: "Sorvanta-Konto löschen",
      title: "Dein Sorvanta-Konto löschen",
      description:
        "Das betrifft nur Sorvanta. Deine gemeinsame Veltrop-Anmeldung und deine Konten in anderen Produkten bleiben aktiv. Du hast 7 Tage Zeit, um abzubrechen; danach wird der Zugang zu Sorvanta deaktiviert und das Sorvanta-Konto nur noch als vorläufig gelöschter Eintrag aufbewahrt.",
      subscriptionNotice:
        "Aktive Abos werden nicht automatisch gekündigt. Verwalte sie im Store oder beim Zahlungsanbieter, bei dem du abonniert hast.",
      typeToConfirm: "Gib {{token}} ein, um die Löschung einzuplanen.",
      invalidConfirmation: "Gib genau {{token}} ein, um fortzufahren.",
      keepAccount: "Sorvanta behalten",
      scheduleAction: "Löschung einplanen",
      pendingTitle: "Sorvanta-Löschung eingeplant",
      pendingDescription: "Sie wird am {{date}} wirksam. Bis dahin kannst du sie abbrechen.",
      cancelDeletion: "Löschung abbrechen",
      cancelledNotice: "Sorvanta-Löschung abgebrochen.",
      error: "Die Löschung des Sorvanta-Kontos konnte nicht aktualisiert werden.",
    },
  },
} satisfies DesktopTexts;
