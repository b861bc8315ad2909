import type { DesktopTexts } from "../../texts";

// The works library: its heading, filters, clip history, empty states and exports.
export default {
  desktop: {
    works: {
      create: "Neues Werk",
      saveLocal: "Lokal speichern",
      clipsSignInTitle: "Melde dich an, um deine Clips zu sehen",
      clipsSignInBody:
        "Deine Schnellclips liegen in deinem Konto, auf jedem Computer, den du nutzt.",
      empty: "Deine nächste Geschichte beginnt hier",
      emptyBody: "Starte ein Drama oder dreh einen Schnellclip. Alles, was du machst, liegt hier.",
      moreActions: "Aktionen für das Werk",
      noExports: "Noch keine Dateien zum Exportieren bereit.",
      exportNotReady: "Diese Datei ist noch nicht bereit. Aktualisiere und versuche es erneut.",
      collectionsError: "Sammlungen konnten nicht geladen werden. Versuche zu aktualisieren.",
      refresh: "Aktualisieren",
      typeFilter: "Art des Werks",
      statusFilter: "Produktionsstatus",
    },
    quickClipHistory: {
      historyError:
        "Der Verlauf der Schnellclips konnte nicht geladen werden. Versuche es erneut, um deine Aufträge zu prüfen.",
      olderError: "Ältere Einträge konnten nicht geladen werden. Versuche es erneut.",
      loadMore: "Ältere Einträge laden",
      loadingMore: "Ältere Einträge werden geladen…",
      taskError:
        "Dieser Auftrag konnte nicht aktualisiert werden. Sein zuletzt bekannter Stand wird angezeigt.",
    },
  },
} satisfies DesktopTexts;
