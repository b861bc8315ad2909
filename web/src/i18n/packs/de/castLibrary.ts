import type { PackTexts } from "../namespaces";

// The cast library: My Cast, its character editor, redraws, restyles and deletes.
export default {
  drama: {
    cast: {
      intro: "Wiederverwendbare Figuren, die du in jedem Drama und Clip besetzen kannst.",
      newCharacter: "Neue Figur",
      card: {
        drawing: "Wird gezeichnet…",
        failed: "Zeichnen fehlgeschlagen · erstattet",
        menu: "Optionen für {{name}}",
      },
      library: {
        kicker: "Figurenkontinuität",
        emptyTitle: "Deine Besetzung ist leer",
        emptyBody: "Erstelle eine Figur einmal und besetze sie in jedem Drama und Clip.",
        open: "{{name}} bearbeiten",
        renameNote:
          "Nur der in deiner Besetzung angezeigte Name ändert sich. Bestehende Folgen bleiben unverändert.",
        kindLabel: "Art",
      },
      create: {
        submitManual: "Figur erstellen",
      },
      redraw: {
        action: "Porträt neu zeichnen",
        title: "Dieses Porträt neu zeichnen?",
        proUnlimited: "Pro · unbegrenzt neu zeichnen",
        freeLeft_one: "Noch {{count}} kostenlose Neuzeichnung",
        freeLeft_other: "Noch {{count}} kostenlose Neuzeichnungen",
        proOnlyBody:
          "Du hast beide kostenlosen Neuzeichnungen verbraucht. Mit Pro zeichnest du unbegrenzt neu, bis das Porträt genau passt.",
        failed: "Neuzeichnung konnte nicht gestartet werden, bitte erneut versuchen",
      },
      restyle: {
        canonical: "Aktuelles Porträt",
        styleLabel: "Kunststil",
        generate: "Stil erzeugen",
        proOnly: "Nur mit Pro",
        proHint:
          "Neue Kunststile sind eine Pro-Funktion. Wechsle zu Pro, damit deine Besetzung für jede Geschichte den passenden Look hat.",
        subtitle: "Erzeuge eine neue Stilversion von {{name}} – gleiche Identität, neuer Look.",
        failed: "Erzeugen fehlgeschlagen, bitte erneut versuchen",
        title: "Neuen Stil erzeugen?",
      },
      delete: {
        title: "Diese Figur löschen?",
        body: "{{name}} verlässt deine Besetzung. Bereits erstellte Dramen bleiben, wie sie sind.",
        failed: "Figur konnte nicht gelöscht werden, bitte erneut versuchen",
      },
      entry: {
        fromGenerated: "Aus generierten wählen",
        createNew: "Neu erstellen",
      },
      pick: {
        add: "{{name}} hinzufügen",
        failed: "Figur konnte nicht hinzugefügt werden, bitte erneut versuchen",
        errorBody: "Generierte Figuren konnten nicht geladen werden",
      },
      appearances: {
        castNew: "In neuem Drama besetzen",
      },
    },
    series: {
      summaryEp_one: "{{count}} Folge",
      summaryEp_other: "{{count}} Folgen",
      summaryProj_one: "{{count}} Serie",
      summaryProj_other: "{{count}} Serien",
      epNo: "Folge {{n}}",
      ready: "Fertig",
      generating: "Wird erstellt",
      failed: "Fehlgeschlagen",
      emptyProjTitle: "Noch in keinem Drama besetzt",
      emptyProjBody: "Besetze {{name}} in einem neuen Drama, um es hier zu sehen.",
      loadFailed: "Diese Serie konnte nicht geladen werden",
      untitled: "Ohne Titel",
    },
  },
} satisfies PackTexts;
