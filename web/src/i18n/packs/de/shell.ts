import type { PackTexts } from "../namespaces";

// The shell's navigation, creation paths, AI-consent question and shared labels.
export default {
  drama: {
    tabs: {
      create: "Erstellen",
      works: "Werke",
    },
    cast: {
      title: "Meine Besetzung",
    },
    works: {
      dramaKind: "Dramen",
      clipKind: "Schnellclips",
      collectionKind: "Sammlungen",
    },
    home: {
      creationEyebrow: "Wähle, wie gedreht wird",
      creationHint: "Nach Ergebnis und Kontrolle",
      clipTag: "HIER STARTEN",
      ctaClip: "Einen Clip drehen",
      ctaClipSub: "Aus einem Prompt oder Foto wird ein kurzes Video",
      stepTag: "VOLLE KONTROLLE",
      ctaDirector: "Regiemodus",
      ctaDirectorSub: "Drehbuch → Storyboard → Video",
      ctaDrama: "Ein ganzes Drama machen",
      ctaDramaSub: "Wähle Genre und Hauptrolle; wir schreiben und drehen die Folgen",
    },
    gallery: {
      statusReview: "Zur Prüfung",
      statusCompleted: "Abgeschlossen",
      filterOngoing: "In Produktion",
    },
    series: {
      draft: "Entwurf",
    },
    common: {
      netRetry: "Netzwerkproblem – bitte versuche es erneut.",
      generating: "Wird generiert",
      subtitles: "Untertitel",
      muteOn: "Stumm",
      muteOff: "Ton",
      delete: "Löschen",
      cancel: "Abbrechen",
    },
    aiConsent: {
      title: "Über KI-Generierung",
      intro:
        "Sorvanta nutzt KI-Modelle, um aus deinen Ideen, Drehbüchern und Fotos Drehbücher, Bilder, Stimmen und Videos zu machen.",
      dataText:
        "Was du eingibst und hochlädst, geht nur an unsere KI-Dienstleister, um deine Inhalte zu erstellen.",
      guard1: "Deine Inhalte werden nie zum Training öffentlicher Modelle verwendet.",
      guard2: "Du kannst deine Projekte und Uploads jederzeit löschen.",
      guard3: "Generierte Inhalte gehören dir – im Rahmen unserer Nutzungsbedingungen.",
      decline: "Jetzt nicht",
      agree: "Zustimmen und fortfahren",
    },
  },
  showcase: {
    tab: "Schaufenster",
  },
  academy: {
    navigationTitle: "Akademie",
  },
  mine: {
    menu: {
      agreement: "Bedingungen",
      privacy: "Datenschutz",
      feedback: "Hilfe",
      settings: "Einstellungen",
    },
  },
  common: {
    normal: {
      unknownError: "Etwas ist schiefgelaufen",
      loading: "Wird geladen...",
    },
  },
} satisfies PackTexts;
