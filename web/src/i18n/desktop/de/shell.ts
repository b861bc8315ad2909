import type { DesktopTexts } from "../../texts";

// The shell's navigation, project rail, palette, status-line messages and its stand-ins for
// screens that a version does not have yet.
export default {
  desktop: {
    nav: {
      commands: "Befehle",
      account: "Konto und Einstellungen",
    },
    rail: {
      workspace: "Arbeitsbereich",
      find: "Alles finden",
      cloudConnected: "Cloud verbunden",
      cloudSynced_one: "{{count}} Cloud-Produktion synchronisiert.",
      cloudSynced_other: "{{count}} Cloud-Produktionen synchronisiert.",
      localPreview: "Lokale Entwürfe",
      cloudAfterSignIn: "Melde dich an, um deine Cloud-Produktionen zu synchronisieren.",
    },
    palette: {
      label: "Befehlspalette",
      placeholder: "Zu einer Produktion oder einem Befehl springen…",
      none: "Keine passende Produktion und kein passender Befehl.",
      action: "Aktion",
      navigate: "Navigieren",
      settings: "Einstellungen",
      production: "Produktion",
      open: "Öffnen",
      toggle: "Ein- oder ausblenden",
    },
    toast: {
      connected_one: "Sicher verbunden · gefundene Cloud-Produktionen: {{count}}.",
      connected_other: "Sicher verbunden · gefundene Cloud-Produktionen: {{count}}.",
      disconnected: "Abgemeldet. Lokale Entwürfe sind weiterhin verfügbar.",
      draft: "Entwurf auf diesem Computer erstellt. Es wurden keine Credits verbraucht.",
    },
    library: {
      allWork: "Alle Arbeiten",
    },
    studio: {
      preview: "Vorschau",
    },
    studioEmpty: {
      states: {
        cloudReadFailed: {
          body: "Das zuletzt bekannte Kapitel wird weiterhin angezeigt. Versuche, die Details zu aktualisieren.",
        },
        localDraft: {
          body: "Du bist angemeldet. Dieser gespeicherte Entwurf wurde noch nicht an die Cloud übermittelt und kann noch nicht generiert werden.",
        },
      },
    },
    accountDeletion: {
      scheduledNotice:
        "Löschung von Sorvanta geplant. Deine anderen Veltrop-Produkte bleiben unverändert.",
    },
    crash: {
      title: "Sorvanta Studio ist auf ein Problem gestoßen",
      body: "Lade das Fenster neu. Wenn das Problem wieder auftritt, beginne mit einem leeren Arbeitsbereich neu.",
      reload: "Neu laden",
      reset: "Mit leerem Arbeitsbereich beginnen",
    },
  },
} satisfies DesktopTexts;
