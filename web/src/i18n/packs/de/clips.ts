import type { PackTexts } from "../namespaces";

// Quick clips and the showcase with its cast-me dialog.
export default {
  drama: {
    clip: {
      title: "Schnellclip",
      subjectStep: "Wer spielt mit",
      promptStep: "Was passiert",
      durationStep: "Wie lang",
      promptPlaceholder: "Ein Moment, eine Handlung: wer was wo tut und wie es sich anfühlt.",
      castPendingCta: "Zuerst einen Darsteller wählen",
      castCreateCta: "Zuerst deinen Darsteller erstellen",
      promptPendingCta: "Jetzt beschreiben, was gedreht wird",
      generate: "Clip erstellen",
      castPendingHint: "Zuerst einen Darsteller wählen – oder dein eigenes Foto nutzen",
      confirmDesc: "Ein Clip von {{sec}} s, Qualität {{tier}}, mit Ton.",
      generatingHint: "Wird gestartet…",
      realfaceBlockedBody:
        "Diese Qualität kann das Abbild einer echten Person nicht filmen. Wähle Hohe Auflösung oder Kino oder einen anderen Darsteller.",
      overloadTitle: "Zu viel Handlung für {{sec}} Sekunden",
      overloadBody:
        "Der Text enthält mehr Handlung, als ein kurzer Clip zeigen kann. Kürze ihn oder lass die KI ihn verdichten.",
      overloadPolish: "Mit KI auf {{sec}} s verdichten",
      overloadDirector: "Stattdessen ein Drama daraus machen",
      taskUnavailableBody:
        "Wir haben diesen Clip aus den Augen verloren. Du findest ihn unter Werke → Schnellclips.",
      organize: "Ordnen",
      polishInputChanged:
        "Dein Text oder die Einstellungen haben sich geändert, während die KI arbeitete. Versuch es noch einmal.",
      organizeUnavailable: "In diesem Text gibt es nichts zu ordnen.",
      organizeUnchanged: "Dein Text ist schon gut geordnet.",
      organizeDone: "In Abschnitte gegliedert – bearbeite ihn nach Belieben.",
      organizeFailed: "Der Text konnte nicht geordnet werden. Versuch es noch einmal.",
      restoreOriginal: "Mein Original verwenden",
      restoreEditsBody:
        "Zurück zum Original verwirft die Änderungen, die du seitdem gemacht hast. Fortfahren?",
      repolishHint: "Für diesen Darsteller erneut verbessern",
      templateLockedHint:
        "Diese Einstellung folgt dem Skript der Vorlage – deshalb wird sie wie das Beispiel.",
      photoConsentTitle: "Zum Foto",
      photoConsentBody:
        "Wenn eine Person auf dem Foto ist, stelle sicher, dass sie einverstanden ist. Das Foto wird als Vorlage für diesen Clip gesendet, und die Person darauf kann im Bild erscheinen.",
      addProp: "Requisite hinzufügen",
      addPlace: "Ort hinzufügen",
      removePhoto: "Foto entfernen",
      assetPersonTitle: "Auf diesem Foto ist eine Person",
      assetPersonBody:
        "Referenzfotos sind für Requisiten und Orte gedacht. Um eine Person ins Bild zu bringen, mach sie zuerst zum Darsteller.",
      assetPersonRetry: "Anderes Foto wählen",
      assetPersonAsCast: "Zum Darsteller machen",
      kindBadgePlace: "Ort",
      kindBadgeProp: "Requisite",
      placeHint: "Der Clip spielt an diesem Ort.",
      assetHint: "Optional: ein Foto einer Requisite oder eines Ortes für die Einstellung.",
      ownPhoto: "Mein Foto verwenden",
      castManage: "Meine Besetzung verwalten",
      castEmptyHint:
        "Noch keine Darsteller. Wähle „{{label}}“, um einen aus einem Foto zu erstellen.",
      castFullBody:
        "Deine Besetzung ist voll. Entferne in „Meine Besetzung“ einen Darsteller, um einen neuen hinzuzufügen.",
      durValue: "{{sec}} s",
      durCredits: "{{n}} Credits",
      durAfford: "Guthaben reicht ×{{count}}",
      durAffordNone: "Nicht genug Credits",
      settings: "Einstellungen",
      quality: "Qualität",
      ratio: "Format",
      style: "Stil",
      costNote: "Wird beim Start des Clips abgebucht; ein fehlgeschlagener Clip wird erstattet.",
      readbackChar: "Mit {{name}} in der Hauptrolle und deinem Foto im Bild.",
      readbackCharNoPhoto: "Mit {{name}} in der Hauptrolle.",
      failedRefundedTitle: "Dieser Clip hat nicht geklappt – deine Credits sind zurück",
      failed: "Beim Erstellen des Clips ist etwas schiefgelaufen.",
      genTitle: "Dein Clip wird gedreht…",
      genLeaveHint:
        "Du kannst dieses Fenster schließen: Der Clip läuft weiter und landet in deinen Werken.",
      save: "Video speichern",
      sharePreparing: "Wird gespeichert…",
      savedAs: "Gespeichert als {{name}}",
      again: "Noch einen machen",
      againNeedCredits: "Credits holen",
      againWith: "Noch einen mit {{name}}",
    },
    clipStyle: {
      auto: "Automatisch",
    },
    common: {
      play: "Abspielen",
    },
    cast: {
      card: {
        drawing: "Wird gezeichnet…",
      },
    },
    errors: {
      castPending:
        "Das Porträt des Darstellers wird noch gezeichnet. Warte kurz und versuch es dann erneut.",
    },
  },
  showcase: {
    brand: "Schaufenster",
    feed: {
      loading: "Der Vorhang hebt sich…",
      errorTitle: "Das Schaufenster konnte nicht geöffnet werden",
      errorBody: "Das Netz ist kurz eingenickt. Versuch es noch einmal.",
      retry: "Erneut versuchen",
      emptyTitle: "Das Schaufenster öffnet bald",
      emptyBody: "Die Beispielfilme sind noch in Produktion. Erstelle zuerst einen eigenen.",
      upNextCountdown: "Folge {{count}} beginnt in {{seconds}} s",
      cancelAutoPlay: "Automatische Wiedergabe abbrechen",
      autoPlayPaused: "Automatische Wiedergabe pausiert",
      playEpisode: "Folge {{count}} abspielen",
      seriesFinished: "Serie zu Ende",
      replaySeries: "Ab Folge 1 erneut ansehen",
      clipBadge: "Vorlage · ein Clip",
      episodeProgress: "Folge {{current}} von {{total}}",
      metaEpisodes: "{{count}} Folgen",
      tryCredits: "~{{count}} Credits zum Ausprobieren",
      muteOn: "Stumm",
      muteOff: "Ton",
      keysHint: "↑ ↓ zum Blättern · M für Ton",
      useTemplate: "Mit dieser Vorlage drehen",
      playlist: "Wiedergabeliste",
      filters: "Anzeigen",
    },
    cta: {
      castMe: "Ich spiele mit",
    },
    category: {
      all: "Alle",
      clip: "Schnellclip",
      series: "Serie",
    },
    cast: {
      title: "Ich spiele mit",
      original: "Original: {{title}}",
      compareOriginal: "Ursprüngliche Hauptrolle",
      uploaded: "Hochgeladen",
      addPhoto: "Dein Foto hinzufügen",
      leadUploadHint: "Von vorn, gut beleuchtet (ohne Sonnenbrille / Mütze)",
      nameSection: "Name der Hauptrolle",
      namePlaceholder: "Gib der Hauptrolle einen Namen",
      nameHintLead: 'Leer lassen, um "{{name}}" zu behalten',
      qualitySection: "Qualität",
      tags: {
        standard: "Anime-Look · am günstigsten",
        hd: "Scharf & flüssig · Originalton",
        cinema: "Beste Qualität · große Leinwand",
      },
      lockedHint: "Stil und Genre folgen dem Original und lassen sich nicht ändern",
      firstEpisodeSection: "Zuerst Folge 1 drehen (von {{total}})",
      firstEpisodePrice: "Folge 1 · etwa {{n}} Credits – danach Folge für Folge weiter",
      ctaGoLead: "Jetzt erstellen · Ich spiele die Hauptrolle",
      ctaUploading: "Wird vorbereitet…",
      confirmDesc:
        "{{count}} Folge(n) in Qualität {{tier}} mit dir in der Hauptrolle neu erstellen.",
      noFaceBody:
        "Hier geht es darum, DICH (oder dein Haustier) in die Hauptrolle zu bringen. Ein klares Foto genügt.",
    },
    errors: {
      pickFailed: "Dieses Foto lässt sich nicht verwenden. Versuch ein anderes.",
    },
  },
} satisfies PackTexts;
