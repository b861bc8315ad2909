import type { PackTexts } from "../namespaces";

// The studio: outline review, workbench, project characters and settings, adding an episode.
export default {
  drama: {
    common: {
      creditsCount_one: "{{count}} Credit",
      creditsCount_other: "{{count}} Credits",
      shotsCount_one: "{{count}} Shot",
      shotsCount_other: "{{count}} Shots",
      confirm: "Bestätigen",
    },
    workflow: {
      title: "Folgenwerkstatt",
      stepScript: "Drehbuch",
      stepImage: "Bilder",
      stepVideo: "Dreh",
      stepCut: "Endschnitt",
    },
    outline: {
      title: "Exposé",
      editEp: "Bearbeiten",
      editTitle: "Folge bearbeiten",
      fieldTitle: "Titel",
      fieldSynopsis: "Zusammenfassung",
      save: "Speichern",
      saving: "Wird gespeichert…",
      mergeUp: "Mit vorheriger zusammenführen",
      skipEp: "Überspringen",
      lastOne: "Mindestens eine Folge ist erforderlich",
      failed: "Exposé fehlgeschlagen — Credits erstattet",
      waiting: "Die Chefautorin schreibt…",
      episodesTitle: "Folgen",
      episodesCount_one: "{{count}} Folge",
      episodesCount_other: "{{count}} Folgen",
      editHint: "Bearbeite, verbinde oder überspringe Folgen, bevor du bestätigst.",
      writeEndingTitle: "Wie soll es enden?",
      endingAiDecides: "Die KI entscheiden lassen",
      endingMine: "Ich schreibe es selbst",
      endingHint: "ein, zwei Sätze genügen",
      scriptCostTitle: "Drehbuch schreiben (wird jetzt berechnet)",
      scriptCostDetail_one: "Drehbuch für {{count}} Folge",
      scriptCostDetail_other: "Drehbücher für {{count}} Folgen",
      mediaLaterDetail: "Bilder und Dreh werden später pro Shot berechnet: {{boards}}",
      confirmScriptHint: "Das Drehbuch jeder Folge wird jetzt geschrieben und einmal berechnet.",
      mediaStopAnytime: "Vor Bildern und Dreh kannst du jederzeit aufhören.",
    },
    casting: {
      title: "Besetzung",
      sheetTitle: "Besetzung für {{name}}",
      aiGhost: "Die KI erstellt",
      protagonist: "Hauptrolle",
      headline_one: "{{count}} Figur in dieser Geschichte",
      headline_other: "{{count}} Figuren in dieser Geschichte",
      subline: "Besetze sie aus deiner Bibliothek oder lass die KI sie erstellen.",
      emptyRosterHint:
        "Deine Besetzungsbibliothek hat noch keine fertigen Figuren, daher erstellt die KI alle Rollen.",
      confirmCta: "Besetzung bestätigen · Und Action!",
    },
    cast: {
      edit: {
        title: "Bearbeiten",
        save: "Speichern",
        delete: "Figur löschen",
        deleteConfirmTitle: "Diese Figur löschen?",
        deleteConfirmBody: "{{name}} wird aus dieser Geschichte entfernt.",
        portraitStaleTitle: "Porträt veraltet",
        portraitStaleBody:
          "Die Beschreibung hat sich geändert. Erstelle das Porträt neu oder lade ein Foto hoch, damit es passt.",
      },
      create: {
        needName: "Gib der Figur einen Namen.",
        needDesc: "Beschreibe die Figur.",
        photoError: "Das Foto konnte nicht hochgeladen werden. Versuche ein anderes.",
        photoGuide: {
          title: "Ein Referenzfoto verwenden",
          realisticLimit:
            "Das Foto einer echten Person darf nur mit ihrer Erlaubnis verwendet werden; das Porträt folgt ihm genau.",
        },
        voice: {
          disclaimer: "Die Stimmen sind synthetisch und nähern sich dem gewählten Stil nur an.",
        },
      },
      age: {
        teen: "Teenager",
        youth: "Jung",
        adult: "Erwachsen",
        mid: "Mittleres Alter",
        senior: "Älter",
      },
      empty: {
        title: "Noch keine Figuren",
        body: "Die Figuren der Geschichte erscheinen hier, sobald das Exposé geschrieben ist.",
      },
      consent: {
        text: "Ich bestätige, dass ich dieses Foto verwenden darf, und bin einverstanden, dass daraus diese Figur erstellt wird.",
      },
    },
    characters: {
      title: "Besetzung",
      consistencyHint: "Porträts sorgen dafür, dass jede Figur in jedem Shot gleich aussieht.",
      generating: "Porträt wird erstellt…",
      failed: "Porträt fehlgeschlagen",
      uploadSource: "Aus deinem Foto",
      protagonist: "Hauptrolle",
      supporting: "Nebenrolle",
      regenerate: "Porträt neu erstellen",
      regenSubmit_one: "Neu erstellen · {{count}} Credit",
      regenSubmit_other: "Neu erstellen · {{count}} Credits",
      upload: "Referenz hochladen",
      notes: "Hinweise zum Porträt",
      notesPlaceholder: "z. B. kürzere Haare, ein roter Schal",
      fieldName: "Name",
      fieldDescription: "Beschreibung",
      fieldGender: "Geschlecht",
      fieldAge: "Alter",
      fieldVoice: "Stimme",
      genderFemale: "Weiblich",
      genderMale: "Männlich",
      price_one: "Porträt: {{count}} Credit",
      price_other: "Porträt: {{count}} Credits",
      list: "Figuren",
    },
    voicePicker: {
      auto: "Automatisch",
      autoHint: "passend zur Figur",
      styles: {
        deep_magnetic: "Tief und fesselnd",
        bright_clear: "Hell und klar",
        husky: "Rauchig",
        gentle_soft: "Sanft und weich",
        lazy_calm: "Entspannt und ruhig",
        cold_distant: "Kühl und distanziert",
        sweet_playful: "Süß und verspielt",
        powerful: "Kraftvoll",
      },
    },
    clip: {
      photoConsentAgree: "Ich habe die Erlaubnis",
    },
    tone: {
      aiBadge: "KI-Tipp",
      names: {
        blaze: "Feuer",
        still: "Stille",
        noir: "Düster",
        warm: "Herzlich",
        wild: "Ungezähmt",
      },
      reasons: {
        blaze: "Schnelle Schnitte, viel auf dem Spiel",
        still: "Ruhige, nachklingende Momente",
        noir: "Schatten, Geheimnisse und Regen",
        warm: "Weiches Licht und nahe Herzen",
        wild: "Kräftige Farben und Überraschungen",
      },
    },
    titleHooks: {
      regenerate: "Neu mischen",
      label: "Titelideen der KI",
      styles: {
        suspense: "Spannung",
        contrast: "Kontrast",
        timejump: "Zeitsprung",
      },
    },
    clipTiers: {
      names: {
        standard: "Standard",
        hd: "Hohe Auflösung",
        cinema: "Kino",
      },
    },
    clipCollections: {
      addToNone: "In keiner Sammlung",
      form: {
        createBtn: "Sammlung anlegen",
      },
    },
    addEpisode: {
      continueTitle: "Die Geschichte fortsetzen",
      title: "Eine Folge hinzufügen",
      continueDesc: "Die neue Folge setzt dort an, wo die letzte endete.",
      directionLabel: "Was passiert als Nächstes?",
      directionPlaceholderGeneric:
        "Eine Zeile Richtung, z. B. ein alter Rivale kehrt in die Stadt zurück",
      suggestLabel: "Ideen der KI",
      suggestCta: "Ideen vorschlagen",
      suggestLoading: "Wird überlegt…",
      lengthLabel: "Länge der Folge",
      depthLabel: "Wie weit soll es gehen?",
      depthBoards: "Erst das Storyboard",
      depthFilm: "Bis zum Video",
      estTotal_one: "~{{count}} Credit",
      estTotal_other: "~{{count}} Credits",
      depthBoardsNote_one: "Der Dreh kostet etwa {{count}} Credit mehr als das Storyboard",
      depthBoardsNote_other: "Der Dreh kostet etwa {{count}} Credits mehr als das Storyboard",
      confirm: "Erstellen und drehen",
      confirmBoards: "Storyboard erstellen",
      continueLocked: "Noch nichts, woran man anknüpfen kann",
    },
    firstShot: {
      durFlash: "Blitz ~15 s",
      durShort: "Kurz ~30 s",
      durStandard: "Normal ~60 s",
    },
    assemble: {
      notReady_one:
        "{{count}} Shot dieser Folge ist noch nicht fertig — warte, bis er fertig ist, und schneide dann zusammen",
      notReady_other:
        "{{count}} Shots dieser Folge sind noch nicht fertig — warte, bis sie fertig sind, und schneide dann zusammen",
    },
  },
  showcase: {
    cast: {
      priceUnavailable:
        "Der Preis lässt sich gerade nicht abrufen — versuche es später erneut oder aktualisiere die App.",
    },
  },
  common: {
    normal: {
      saved: "Gespeichert",
      save: "Speichern",
      finish: "Fertig",
    },
  },
} satisfies PackTexts;
