import type { PackTexts } from "../namespaces";

export default {
  drama: {
    create: {
      sourceLabel: "Ausgangspunkt",
      sourceIdea: "Eigene Idee",
      sourceNovel: "Geschichte adaptieren",
      ideaLabel: "Deine Idee",
      ideaPlaceholder: "Ein Satz oder ein Absatz: Wer will was, und was steht im Weg?",
      notesLabel: "Hinweise zur Adaption",
      notesPlaceholder: "Was bleiben, sich ändern oder im Mittelpunkt stehen soll (optional).",
      sparksLabel: "Brauchst du einen Funken?",
      sparks: {
        romance: "Liebe",
        revenge: "Rache",
        isekai: "Andere Welt",
        mystery: "Krimi",
        urban: "Großstadt",
        period: "Historisch",
        scifi: "Science-Fiction",
        xianxia: "Kultivierungs-Fantasy",
      },
      sparkPrompts: {
        romance:
          "Zwei rivalisierende Bäcker müssen sich einen Sommer lang einen winzigen Laden teilen, und jeder Streit um den Ofen bringt sie einander näher.",
        revenge:
          "Am Tag ihrer Hochzeit aus dem Familienunternehmen verstoßen, kehrt eine stille Erbin fünf Jahre später als Investorin zurück, die niemand ablehnen kann.",
        isekai:
          "Eine ausgebrannte Büroangestellte wacht als Dienstmädchen des Schurken in ihrem Lieblingsspiel auf und hat drei Tage, um das Ende zu ändern.",
        mystery:
          "Jede Nacht um 2:14 Uhr ruft bei einem Radiomoderator ein Hörer an, der ein Verbrechen beschreibt, das noch nicht geschehen ist.",
        urban:
          "Ein Fahrradkurier, der jede Abkürzung der Stadt kennt, soll ein Paket ausliefern, hinter dem drei Banden her sind.",
        period:
          "Eine Hofmalerin muss das Porträt des Kaisers bis zum Morgengrauen vollenden, doch das Gesicht, das sie gestern malte, hat sich über Nacht verändert.",
        scifi:
          "Auf einem Generationenschiff erinnert sich nur ein Mensch an die Erde: ein zehnjähriges Mädchen, das nie dort war.",
        xianxia:
          "Die niedrigste Küchenschülerin einer Sekte entdeckt, dass die Brühe, die sie jeden Morgen rührt, langsam ein uraltes Schwert erweckt.",
      },
      restoreIdea: "Wiederherstellen",
      formatHintLead: "Diese Geschichte ist eher:",
      formatStandalone: "Abgeschlossener Kurzfilm (mit Ende)",
      formatSerial: "Serie (mit offenem Haken)",
      structureLabel: "Aufbau der Geschichte",
      segInteractive: "Verzweigt",
      segOneshot: "Ein Weg",
      styleLabel: "Bildstil",
      styleRealistic: "Realfilm",
      styleRealisticDesc: "Menschen und Orte wie gedreht.",
      styleAnime: "Anime-Stil",
      styleAnimeDesc: "Klare Linien und ausdrucksstarke Gesichter.",
      styleWebtoon: "Webcomic",
      styleWebtoonDesc: "Sanfte Farben, Liebescomic-Schliff.",
      styleCgi3d: "3D-Animation",
      styleCgi3dDesc: "Rundes 3D wie im Kinofilm.",
      styleStorybook: "Bilderbuch",
      styleStorybookDesc: "Gemalte Seiten eines Bilderbuchs.",
      styleComic: "Comicstil",
      styleComicDesc: "Kräftige Tusche und gerasterte Panels.",
      styleClay: "Knetanimation",
      styleClayDesc: "Handgeformte Knete, Stop-Motion-Charme.",
      styleDonghua: "Chinesischer Anime",
      styleDonghuaDesc: "Wehende Gewänder und Wuxia-Licht.",
      stylePhotoreal: "Fotorealistisch",
      stylePhotorealDesc: "Natürliches Licht, lebensechte Details.",
      workflowLabel: "Arbeitsweise",
      flowStep: "Schritt für Schritt",
      stepFlowDesc: "Du prüfst Exposé, Drehbücher und Bilder vor jeder nächsten Stufe.",
      flowAuto: "Mach es für mich",
      flowAutoHint:
        "Wir gehen vom Exposé bis zur fertigen Folge; jede Stufe wird zu ihrem Start berechnet.",
      advanced: "Erweitert",
      qualityLabel: "Qualität",
      ratioLabel: "Seitenverhältnis",
      ratioPortrait: "Hochformat",
      ratioLandscape: "Querformat",
      lengthLabel: "Folgenlänge",
      epLenFlash: "Vorschau ~15 s",
      epLenShort: "Kurz ~30 s",
      epLenStandard: "Normal ~60 s",
      epLenLong: "Lang ~2 Min.",
      epLenEpic: "Episch ~3 Min.",
      languageLabel: "Sprache der Geschichte",
      ledgerTitle: "Kostenrahmen",
      ledgerEpisode: "Ganze Folge",
      ledgerFootAuto_one: "Abrechnung im Lauf · {{count}} Credit übrig",
      ledgerFootAuto_other: "Abrechnung im Lauf · {{count}} Credits übrig",
      ledgerFootStep_one: "Du gibst jeden Schritt frei · {{count}} Credit übrig",
      ledgerFootStep_other: "Du gibst jeden Schritt frei · {{count}} Credits übrig",
      ledgerTightAuto: "Über deinem Guthaben – lade auf oder geh Schritt für Schritt vor.",
      ledgerTightStep: "Über deinem Guthaben – zum Fertigstellen brauchst du eine Aufladung.",
      estimateHint_one:
        "Kostet jetzt {{count}} Credit (Drehbuch); Bilder werden pro Shot berechnet",
      estimateHint_other:
        "Kostet jetzt {{count}} Credits (Drehbuch); Bilder werden pro Shot berechnet",
      start: "Und Action!",
      startNovel: "Adaption starten",
      dupBody:
        "Gleiche Idee, gleiche Einstellungen – wir haben das Drama gefunden, das du schon erstellt hast. Es wurden keine Credits berechnet.",
    },
    genre: {
      stepTitle: "Genre wählen",
      stepSub: "Es bestimmt Ton, Tempo und die Länge jeder Folge.",
      freeform: "Frei",
      freeformDesc: "Keine Vorgabe – deine Szenenzeile führt.",
      items: {
        petComedy: {
          label: "Haustier-Komödie",
          desc: "Alltagschaos aus Tiersicht.",
          placeholder: "z. B. Die Katze beschließt, dass das neue Sofa ihr gehört.",
          seed: "Erstelle ein leichtes, lustiges Mini-Drama mit einem liebenswerten Haustier in der Hauptrolle (vermenschlicht, ausdrucksstark, mit Text), das Alltagsmomente in eine Komödie zum Lachen verwandelt.",
        },
        voiceover: {
          label: "Moderation",
          desc: "Eine Moderatorin, direkt in die Kamera.",
          placeholder: "z. B. Drei Tricks, damit Basilikum auf der Fensterbank überlebt.",
          seed: "Ein digitaler Moderator spricht direkt in die Kamera, pointiert und informationsreich, ideal zum Vorstellen oder Erklären",
        },
        talkingPet: {
          label: "Sprechendes Haustier · Interview",
          desc: "Dein Haustier beantwortet die harten Fragen.",
          placeholder: "z. B. Der Hund erklärt, wo die verschwundene Socke ist.",
          seed: "Erstelle ein Interview-Mini-Drama mit einem sprechenden Haustier: Gib dem Tier eine Stimme, mit der es Fragen witzig und frech-menschlich beantwortet.",
        },
        petChef: {
          label: "Haustier-Koch",
          desc: "Eine winzige Küche und ein sehr ernster Koch.",
          placeholder: "z. B. Der Hamster backt einen Geburtstagskuchen für sein Frauchen.",
          seed: "Erstelle ein Mini-Drama, in dem ein liebenswertes Haustier in einer Miniaturküche sorgfältig ein kleines Festmahl kocht – süß und gemütlich.",
        },
        adSell: {
          label: "Werbung · Promo",
          desc: "Ein Produkt, eine kleine Geschichte.",
          placeholder: "z. B. Ein Thermobecher, der den Kaffee die ganze Pendelstrecke heiß hält.",
          seed: "Erstelle einen kurzen Produkt-Clip, der die Vorzüge eines Produkts mit einer witzigen kleinen Geschichte zeigt.",
        },
        greetingCard: {
          label: "Grußkarte",
          desc: "Wünsche zum Geburtstag oder zum Fest.",
          placeholder: "z. B. Geburtstagsgrüße für Oma, die ihren Garten liebt.",
          seed: "Erstelle einen warmherzigen Grußkarten-Clip zum Geburtstag oder Feiertag, der herzliche Wünsche mit zarten Bildern überbringt.",
        },
        tenderRaising: {
          label: "Zart & großziehen",
          desc: "Kleine Momente des gemeinsamen Großwerdens.",
          placeholder: "z. B. Ein Vater bringt seiner Tochter das Radfahren bei.",
          seed: "Erstelle ein zärtliches Familien-Mini-Drama über heilsame Alltagsmomente der Fürsorge und des gemeinsamen Großwerdens.",
        },
        counterAttack: {
          label: "Die große Wende",
          desc: "Der Außenseiter dreht den Spieß um.",
          placeholder: "z. B. Die übersehene Praktikantin holt den größten Deal.",
          seed: "Ein urbanes Comeback-Drama: Die unterschätzte Hauptfigur sorgt für eine befriedigende Wende, straffes Tempo, großer Knall",
        },
        sweetContract: {
          label: "Süßer Vertrag",
          desc: "Falsche Ehe, echte Gefühle.",
          placeholder: "z. B. Sie unterschreiben für ein Jahr; er verliebt sich zuerst.",
          seed: "Eine süße Vertragsehe-Romanze: Spannung und Herzklopfen, zarte Gefühle, schöne Bilder, herzerwärmend",
        },
        myDay: {
          label: "Mein Tag",
          desc: "Ein gewöhnlicher Tag, gedreht wie ein Film.",
          placeholder: "z. B. Ein verregneter Sonntag im Buchladen an der Ecke.",
          seed: "Ein Kurzfilm aus dem Alltag: ein gewöhnlicher Tag, gedreht wie ein kleiner Film, Kinolicht, warm und echt",
        },
      },
    },
    firstShot: {
      pickAnyOptional: "Hauptfigur wählen (optional)",
      aiImagineTitle: "Überspringen – die KI soll sie erfinden",
      starAutoHint: "Deine Hauptfigur ist in jeder Folge dabei.",
      sceneTitle: "Beschreibe die erste Szene",
      sceneSeedJoin: "Speziell für diese Folge: {{line}}",
      realFaceTierClamp: "Fotografische Stile beginnen bei HD.",
      budgetLoading: "Wird geschätzt…",
      estTotal_one: "~{{count}} Credit",
      estTotal_other: "~{{count}} Credits",
    },
    series: {
      newDramaWithCast: "Deine Figur",
    },
    casting: {
      skip: "Überspringen",
    },
    import: {
      pickFile: "Datei auswählen",
      parsing: "Dokument wird gelesen…",
      charCount_one: "{{count}} Zeichen insgesamt",
      charCount_other: "{{count}} Zeichen insgesamt",
      removeDocument: "Dokument entfernen",
    },
    mapping: {
      title: "Nach Kapiteln adaptieren",
      stats: "{{chapters}} → {{episodes}}",
      episodeCount_one: "{{count}} Folge",
      episodeCount_other: "{{count}} Folgen",
      chapterCount_one: "{{count}} Kapitel",
      chapterCount_other: "{{count}} Kapitel",
      charCount_one: "{{count}} Zeichen",
      charCount_other: "{{count}} Zeichen",
      mergeUp: "Mit vorheriger zusammenführen",
      split: "Teilen",
      skip: "Überspringen",
      unusedTitle: "Nicht verwendete Kapitel",
      restore: "Wieder hinzufügen",
      emptyHint: "Keine Folgen mehr übrig. Füge ein Kapitel wieder hinzu, um es zu adaptieren.",
    },
    clip: {
      polish: "Verbessern",
      polishFree: "Kostenlos",
      polishFailed:
        "Das ließ sich nicht verbessern. Dein Text ist unverändert – versuch es noch einmal.",
      polishDone: "Verbessert – tippe auf Wiederherstellen, um es rückgängig zu machen",
      subjectTitle: "Wer spielt mit",
    },
    clipTiers: {
      realCastTierClamp: "Figuren aus echten Fotos beginnen bei HD.",
    },
    clipCollections: {
      addToLabel: "Zur Sammlung hinzufügen",
    },
    workflow: {
      quoteFailed: "Der Preis konnte nicht abgerufen werden. Bitte versuch es noch einmal.",
    },
    creditPrecheck: {
      body_one:
        "Diese Folge braucht etwa {{count}} Credit. Du hast {{have}}. Es wurde nichts berechnet.",
      body_other:
        "Diese Folge braucht etwa {{count}} Credits. Du hast {{have}}. Es wurde nichts berechnet.",
      tightNotice_one:
        "Ganze Folge ≈ {{count}} Credit; du hast {{have}}. Jetzt wird nur dieser Schritt berechnet – zum Fertigstellen brauchst du etwa {{short}} mehr.",
      tightNotice_other:
        "Ganze Folge ≈ {{count}} Credits; du hast {{have}}. Jetzt wird nur dieser Schritt berechnet – zum Fertigstellen brauchst du etwa {{short}} mehr.",
      topUp: "Credits holen",
      switchTo: "Zu {{mode}} wechseln",
    },
    errors: {
      loginRequired: "Melde dich an, um loszulegen",
      forbidden:
        "Dafür fehlt dir die Berechtigung. Prüfe dein Abo oder Konto und versuche es erneut.",
      notFound: "Das gibt es nicht mehr. Aktualisiere und versuche es erneut.",
      tooMany: "Gerade zu viele Anfragen. Warte einen Moment und versuche es erneut.",
      serviceUnavailable:
        "Sorvanta ist vorübergehend nicht erreichbar. Bitte versuch es gleich noch einmal.",
      network: "Netzwerkfehler, bitte erneut versuchen",
      dailyCastLimit:
        "Die heutigen Plätze für neue Darsteller sind aufgebraucht – versuch es morgen wieder",
      imageRejected: "Dieses Bild hat die Inhaltsprüfung nicht bestanden. Bitte wähle ein anderes.",
    },
    cast: {
      create: {
        title: "Neue Figur",
        imageTooLarge: "Das Bild ist zu groß. Wähle eines bis {{max}} MB.",
        invalidImage: "Wähle ein gültiges JPEG-, PNG- oder WebP-Bild.",
        needPhoto: "Füge mindestens ein Foto hinzu.",
        failed: "Die Figur konnte nicht erstellt werden, bitte versuch es erneut",
        photoCta: "Foto hinzufügen",
        photoCount_one: "{{count}} Foto hinzugefügt, bis zu {{max}}",
        photoCount_other: "{{count}} Fotos hinzugefügt, bis zu {{max}}",
        uploadingProgress: "Wird hochgeladen {{current}}/{{total}}…",
        removePhoto: "Foto entfernen",
        submitPersona: "Diese Figur skizzieren",
        petPhotoNote: "Ein klares, gut beleuchtetes Foto vom Gesicht wirkt am besten.",
        petGuide: {
          title: "Ein klares Foto genügt",
          quality: "Gesicht scharf, Tageslicht, Blick in die Kamera.",
        },
        photoGuide: {
          quality: "Blick in die Kamera bei gutem Licht; keine Sonnenbrille, keine Filter.",
        },
        kind: {
          human: "Mensch",
          pet: "Haustier",
        },
        gender: {
          female: "Weiblich",
          male: "Männlich",
        },
        ages: {
          teen: "Teenager",
          youth: "Junge Erwachsene",
          adult: "Erwachsen",
          mid: "Mittleres Alter",
          senior: "Ältere Person",
        },
        nameLabel: "Name der Figur",
        descLabel: "Beschreibung",
        descPlaceholderHuman: "Charakter, Aussehen, Sprechweise (optional).",
        descPlaceholderPet: "Rasse, Fellfarbe, Eigenheiten (optional).",
        genderLabel: "Geschlecht",
        ageLabel: "Alter",
      },
      card: {
        drawingEta: "Der komplette Look entsteht – etwa 2–3 Min.",
      },
      limit: {
        body: "Mit Plus hast du 5 Figuren, mit Pro 20 – nimm dein Ensemble in jede Geschichte mit. Figuren nur für ein einzelnes Drama kannst du weiterhin hinzufügen.",
      },
    },
  },
} satisfies PackTexts;
