import type { DesktopTexts } from "../../texts";

// The production sheet, the shot editor and their exports.
export default {
  desktop: {
    feedback: {
      editShot: "Shot {{number}} neu zeichnen…",
      editShotHint: "Im Shot-Editor öffnen",
      rewriteBody:
        "Die KI schreibt das Drehbuch dieser Folge nach deiner Vorgabe um. Die vorherige Fassung kannst du danach wiederherstellen.",
      rewriteTitle: "Diese Folge umschreiben?",
    },
    production: {
      assemblyOptions: "Schnittoptionen",
      backgroundMusic: "Hintergrundmusik",
      balance: "Guthaben",
      confirmCredits_one: "Bestätigen · {{count}} Credit",
      confirmCredits_other: "Bestätigen · {{count}} Credits",
      filmedEditLocked: "Dieser Shot ist gedreht: Regie und Dialog sind gesperrt.",
      manualEditFree: "Von Hand bearbeiten ist kostenlos; das Übernehmen kostet Credits.",
      mediaComplete: "Alle Bilder und Shots sind fertig",
      finalCutNotReady: "Noch nicht bereit für den Endschnitt",
      mediaGateOtherScripts:
        "Die Drehbücher anderer Folgen werden noch geschrieben. Medien können danach starten.",
      mediaGateScriptRunning:
        "Das Drehbuch dieser Folge wird geschrieben. Medien können starten, sobald es fertig ist.",
      mediaGateUnavailable: "Für dieses Projekt können gerade keine Medien erstellt werden.",
      narrationCards: "Erzähltafeln",
      quoteSummary: "{{shots}} · {{credits}}, vom Server berechnet.",
      revertWarning:
        "Das aktuelle Drehbuch wird durch die vorherige Fassung ersetzt; Bilder und Videos werden neu erstellt.",
      saveBeforeRewriteAssembled: "Endschnitt speichern",
      saveBeforeRewriteFailed:
        "Die Datei konnte nicht gespeichert werden. Es wurde nichts geändert.",
      saveBeforeRewriteOptional: "Speichern ist freiwillig und startet das Umschreiben nicht.",
      saveBeforeRewriteSaved: "Auf deinem Computer gespeichert.",
      saveBeforeRewriteSaving: "Wird gespeichert…",
      saveBeforeRewriteShot: "Shot {{number}} speichern",
      saveBeforeRewriteTitle: "Videos vorher sichern?",
      saveBeforeRewriteWarning: "Das Umschreiben ersetzt die Videos dieser Folge.",
      starredCount_one: "{{count}} markiert",
      starredCount_other: "{{count}} markiert",
      stepFilming: "Dreh",
      stepFinalCut: "Endschnitt",
      stepFrames: "Bilder",
      tabProduction: "Produktion",
      transition: "Übergang",
    },
    productionStatus: {
      accepted: "Anfrage angenommen. Fortschritt wird verfolgt…",
      applyRolledBack: "Das Übernehmen wurde nicht abgeschlossen. Dein Drehbuch ist unverändert.",
      checkStatus: "Status prüfen",
      lastRewriteRolledBack:
        "Das letzte Umschreiben wurde nicht abgeschlossen; das Drehbuch blieb unverändert.",
      loadLatest: "Neuestes Drehbuch laden",
      newScriptAvailable:
        "Während du bearbeitet hast, kam ein neueres Drehbuch. Dein Entwurf bleibt erhalten.",
      operationFailed:
        "Die Anfrage wurde nicht abgeschlossen. Prüfe die Folge und versuche es erneut.",
      refreshFailed: "Der aktuelle Stand konnte nicht gelesen werden.",
      requestUnknown:
        "Das Ergebnis der Übermittlung ist unbekannt. Der Status wird geprüft, bevor erneut gesendet werden kann…",
      requestUnsettled:
        "Der Dienst hat diese Anfrage nie als laufend gezeigt. Prüfe die Folge, bevor du es erneut versuchst.",
      rewriteRolledBack:
        "Das Umschreiben wurde nicht abgeschlossen. Dein Drehbuch ist unverändert.",
      scriptDone: "Drehbuch fertig.",
      scriptFailed:
        "Das Drehbuch dieser Folge ist fehlgeschlagen. Schreib es um, um es erneut zu versuchen.",
      scriptMissing: "Diese Folge hat noch kein Drehbuch.",
      statusFailed: "Die Folge konnte nicht gelesen werden.",
    },
    shotEditor: {
      addLine: "Zeile hinzufügen",
      direction: "Regie",
      lineText: "Zeile {{n}}",
      play: "Shot abspielen",
      removeLine: "Zeile {{n}} entfernen",
      tabEdit: "Bearbeiten",
      tabVersions: "Fassungen",
    },
    works: {
      assemblyHint: "Alle Shots sind gedreht. Schneide sie zur Folge zusammen.",
      exportPdf: "Drehbuch als PDF exportieren",
      exportVideo: "Video exportieren",
      savedIn: "„{{file}}“ gespeichert in {{folder}}",
    },
  },
} satisfies DesktopTexts;
