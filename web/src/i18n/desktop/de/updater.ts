import type { DesktopTexts } from "../../texts";

// The desktop updater's notice, settings block and sidebar entry.
export default {
  desktop: {
    updater: {
      sidebarCheck: "Updates suchen",
      sidebarAvailable: "Neue Version",
      sidebarDownloadPage: "Neueste Version laden",
      title: "Desktop-Updates",
      available: "Sorvanta {{version}} ist verfügbar",
      currentVersion: "Installierte Version: {{version}}",
      current: "Du verwendest die neueste Version.",
      check: "Nach Updates suchen",
      checking: "Suche nach Updates…",
      view: "Update ansehen",
      download: "Update herunterladen",
      downloading: "Update wird heruntergeladen…",
      retrying: "Verbindung unterbrochen. Neuer Versuch…",
      verifying: "Update wird geprüft…",
      downloaded: "Signatur geprüft. Das Update ist bereit.",
      restart: "Neu starten und installieren",
      restarting: "Neustart wird vorbereitet…",
      installing: "Update wird installiert und neu gestartet…",
      later: "Später",
      close: "Schließen",
      retry: "Erneut versuchen",
      progress: "{{downloaded}} / {{total}} MB",
      progressUnknown: "{{downloaded}} MB heruntergeladen",
      speedMB: "{{speed}} MB/s",
      speedKB: "{{speed}} KB/s",
      remaining: "Noch etwa {{time}}",
      estimating: "Download-Geschwindigkeit wird ermittelt…",
      failed:
        "Das Update konnte nicht gesucht oder heruntergeladen werden. Bitte versuch es erneut.",
      signatureFailed:
        "Die Signatur des Updates konnte nicht geprüft werden. Die Installation wurde blockiert.",
      installFailed:
        "Das Update konnte nicht installiert werden. Versuch es erneut oder lade es von der Website herunter.",
      restartBlocked:
        "Schließe den laufenden Vorgang ab und speichere deine Arbeit, bevor du neu startest.",
      notConfigured:
        "In-App-Updates sind in diesem Build nicht verfügbar. Lade die neueste Version von der Website herunter.",
      unsupported:
        "In-App-Updates sind für diese Installation nicht verfügbar. Nutze den Download auf der Website.",
      preview: "Die Suche nach Updates ist in der installierten Desktop-App verfügbar.",
      downloadPage: "Download-Seite öffnen",
    },
  },
} satisfies DesktopTexts;
