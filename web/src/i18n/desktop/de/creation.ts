import type { DesktopTexts } from "../../texts";

// Creating a drama: adaptation notes, the budget confirmation, local drafts and episode numbers.
export default {
  desktop: {
    novelImport: {
      requirementsHelp_one:
        "Füge hier nicht den Originaltext ein. Hinweise zur Adaption können leer bleiben und dürfen höchstens {{count}} Zeichen lang sein.",
      requirementsHelp_other:
        "Füge hier nicht den Originaltext ein. Hinweise zur Adaption können leer bleiben und dürfen höchstens {{count}} Zeichen lang sein.",
      requirementsTooLong_one:
        "Diese Hinweise sind länger als {{count}} Zeichen. Dein Text bleibt erhalten. Wenn es das Original ist, speichere es als .txt und nutze Datei auswählen.",
      requirementsTooLong_other:
        "Diese Hinweise sind länger als {{count}} Zeichen. Dein Text bleibt erhalten. Wenn es das Original ist, speichere es als .txt und nutze Datei auswählen.",
      missingSource:
        "Wähle eine .txt-, .md- oder .docx-Datei zum Adaptieren und ordne ihre Kapitel Folgen zu.",
      signedOutHint:
        "Melde dich an, um ein Dokument zu importieren. Bis dahin werden deine Hinweise ein lokaler Entwurf.",
    },
    episodeBudget: {
      currentCharge: "Jetzt berechnet",
      laterCharge_one: "Spätere Stufen: etwa {{count}} Credit, berechnet zum Start jeder Stufe.",
      laterCharge_other: "Spätere Stufen: etwa {{count}} Credits, berechnet zum Start jeder Stufe.",
      balance_one: "{{count}} Credit verfügbar",
      balance_other: "{{count}} Credits verfügbar",
      balanceUnknown:
        "Dein Guthaben konnte nicht aktualisiert werden. Es wird vor jeder Abbuchung geprüft.",
      estimateUnavailable:
        "Die Schätzung für die ganze Folge ist nicht verfügbar. Du kannst fortfahren; spätere Stufen nutzen ihre angebotenen Preise.",
      formChanged:
        "Deine Geschichte oder Einstellungen haben sich geändert. Prüfe das aktualisierte Budget und versuch es erneut.",
      confirmTitle: "Erstellung bestätigen",
      autoReady: "Nach der Bestätigung läuft jede Stufe von selbst, bis die Folge fertig ist.",
      stepReady:
        "Nach der Bestätigung wird das Exposé geschrieben; jede weitere Stufe gibst du frei.",
    },
    creation: {
      localDraft: "Zuerst lokal gespeichert. Noch keine Erstellung und keine Credits.",
      createDraft: "Entwurf erstellen",
    },
    common: {
      back: "Zurück",
    },
  },
} satisfies DesktopTexts;
