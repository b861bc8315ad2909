import type { PackTexts } from "../namespaces";

// The production sheet and the shot editor: script, frames, filming, reshoots and the final cut.
export default {
  drama: {
    assemble: {
      confirm: {
        cta: "Folge zusammenschneiden",
      },
      menuPlay: "Endschnitt abspielen",
      menuProcessing: "Folge wird geschnitten…",
      menuQueuing: "In der Warteschlange…",
      menuStart: "Bereit für den Endschnitt",
      queued: "Schnitt eingereiht – der Endschnitt erscheint hier, sobald er fertig ist.",
    },
    blockRetake: {
      block: "Shots {{from}}–{{to}} · {{s}} s",
      blockSingle: "Shot {{n}} · {{s}} s",
      perShotAsk: "Einzeln neu drehen",
      perShotDescTag: "Jeder Shot dieses Blocks wird einzeln neu gedreht.",
      retake_one: "Diesen Block neu drehen −{{count}} Credit",
      retake_other: "Diesen Block neu drehen −{{count}} Credits",
      retakeDescTag: "Die Shots dieses Blocks werden in einem Durchgang neu gedreht.",
      title: "Einen Block neu drehen",
    },
    clip: {
      realFaceTierSwitch: "In HD einzeln neu drehen",
    },
    common: {
      done: "Fertig",
      retry: "Erneut versuchen",
      save: "Speichern",
    },
    episodeReview: {
      checkContinuity: "Kontinuität prüfen",
      continuityIssue: "Folge {{n}} · {{issue}}",
      continuityOk: "Keine Kontinuitätsfehler gefunden.",
      continuityTitle: "Kontinuität",
      estimateEpisode_one: "Den restlichen {{count}} Shot drehen",
      estimateEpisode_other: "Die restlichen {{count}} Shots drehen",
      estimateEpisodeProvisional:
        "Etwa {{credits}} für {{shots}} – der Endpreis steht beim Start fest.",
      imagesStarted: "Die Bilder werden gezeichnet.",
      mixByStar: "Markierte Shots in höherer Qualität drehen",
      shootStarted: "Der Dreh hat begonnen.",
    },
    errors: {
      busy: "Es läuft bereits eine Generierung",
      needBoardImage: "Zeichne zuerst das Bild dieses Shots.",
      realfaceBody:
        "Dieser Shot zeigt ein echtes Gesicht, das diese Video-Engine nicht drehen kann. Wähle eine HD-Engine und versuche es erneut.",
    },
    gallery: {
      draw: "Bild zeichnen",
      drawPlaceholder: "Optional: Was soll dieses Bild zeigen?",
      drawStarted: "Das Bild wird gezeichnet.",
      drawTitle: "Diesen Shot zeichnen",
      lockedByVideo: "Dieser Shot ist gedreht; sein Bild kann nicht mehr neu gezeichnet werden.",
      redraw: "Bild neu zeichnen",
      redrawPlaceholder: "Optional: Was soll sich ändern?",
      redrawStarted: "Das Bild wird neu gezeichnet.",
      redrawTitle: "Diesen Shot neu zeichnen",
    },
    player: {
      generateVideo: "Diesen Shot drehen",
      regenerateVideo: "Diesen Shot neu drehen",
    },
    reader: {
      applyConfirmBody:
        "Deine Änderungen schreiben das Storyboard dieser Folge neu; Bilder und Videos werden neu erstellt.",
      applyConfirmTitle: "Änderungen übernehmen?",
      applyCta_one: "Übernehmen · {{count}} Credit",
      applyCta_other: "Übernehmen · {{count}} Credits",
      applyDirty: "Dein bearbeitetes Drehbuch ist gespeichert, aber noch nicht übernommen.",
      applyStarted: "Änderungen werden übernommen…",
      discard: "Vorherige Fassung wiederherstellen",
      discarded: "Die vorherige Fassung ist zurück.",
      editEmpty: "Das Drehbuch darf nicht leer sein.",
      editSave: "Drehbuch speichern",
      editSaved: "Gespeichert",
      editTitle: "Drehbuch bearbeiten",
      oldVersion: "Vorherige Fassung",
      rewrite: "KI-Umschreiben",
      rewriteChipConflict: "Konflikt zuspitzen",
      rewriteChipHappyEnd: "Ein Happy End geben",
      rewriteChipTighter: "Straffer erzählen",
      rewriteForceBody:
        "Diese Folge hat schon Bilder oder Videos. Das Umschreiben ersetzt sie; sichere vorher, was du behalten willst.",
      rewriteForceTitle: "Umschreiben und Medien ersetzen?",
      rewritePlaceholder: "Wie soll die KI diese Folge ändern? (optional)",
    },
    transition: {
      cut: "Schnitt",
      dissolve: "Überblendung",
      fade: "Abblende",
    },
    versions: {
      empty: "Noch keine Fassungen.",
      sourceAi: "KI",
      sourceManual: "Manuell",
      sourceUpload: "Hochgeladen",
    },
    workflow: {
      autoLeave: "Du kannst das Fenster schließen – die Arbeit läuft in der Cloud weiter.",
      budgetDue: "Jetzt fällig",
      budgetFree: "Kostenlos",
      budgetNextStep: "Weiter · {{step}}",
      ctaImagesNoPrice: "Alle Bilder zeichnen",
      ctaVideosNoPrice: "Alle Shots drehen",
      reason_assemble: "Alle Shots sind gedreht. Schneide die Folge im nächsten Tab.",
      reason_choice_direction: "Die Bilder sind fertig. Prüfe sie und drehe dann die Shots.",
      reason_credits: "Dein Guthaben reicht für diese Schätzung nicht.",
      reason_image_review_anchor:
        "Bilder sind die Grundlage jedes Shots. Erst zeichnen, dann drehen.",
      storyboardReviewTitle: "Storyboard-Bilder zeichnen",
    },
    workshop: {
      starShot: "Shot markieren",
      unstarShot: "Markierung entfernen",
      upgradeHD: "HD-Bild",
      uploadMine: "Eigenes Bild verwenden",
      uploadedBadge: "Hochgeladen",
    },
  },
} satisfies PackTexts;
