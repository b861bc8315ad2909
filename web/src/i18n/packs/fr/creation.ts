import type { PackTexts } from "../namespaces";

export default {
  drama: {
    create: {
      sourceLabel: "Partir de",
      sourceIdea: "Idée originale",
      sourceNovel: "Adapter une histoire",
      ideaLabel: "Votre idée",
      ideaPlaceholder:
        "Une ligne ou un paragraphe : qui veut quoi, et qu'est-ce qui fait obstacle.",
      notesLabel: "Notes d'adaptation",
      notesPlaceholder: "Ce qu'il faut garder, changer ou mettre en avant (facultatif).",
      sparksLabel: "Besoin d'une étincelle ?",
      sparks: {
        romance: "Histoire d'amour",
        revenge: "Vengeance",
        isekai: "Autre monde",
        mystery: "Mystère",
        urban: "Urbain",
        period: "Historique",
        scifi: "Science-fiction",
        xianxia: "Fantasy wuxia",
      },
      sparkPrompts: {
        romance:
          "Deux boulangers rivaux doivent partager une minuscule boutique le temps d'un été, et chaque dispute autour du four les rapproche.",
        revenge:
          "Chassée de l'entreprise familiale le jour de son mariage, une héritière discrète revient cinq ans plus tard en investisseuse qu'on ne peut pas refuser.",
        isekai:
          "Une employée épuisée se réveille dans la peau de la servante du méchant de son jeu préféré et n'a que trois jours pour changer la fin.",
        mystery:
          "Chaque nuit à 2 h 14, un animateur radio reçoit l'appel d'un auditeur qui décrit un crime qui n'a pas encore eu lieu.",
        urban:
          "Un livreur qui connaît tous les raccourcis de la ville accepte de livrer un colis que trois gangs convoitent.",
        period:
          "Une peintre de la cour doit achever le portrait de l'empereur avant l'aube, mais le visage peint la veille a changé pendant la nuit.",
        scifi:
          "Sur un vaisseau générationnel, la seule personne qui se souvient de la Terre est une fillette de dix ans qui n'y est jamais allée.",
        xianxia:
          "La plus humble apprentie cuisinière d'une secte découvre que le bouillon qu'elle remue chaque matin réveille peu à peu une épée ancienne.",
      },
      restoreIdea: "Restaurer",
      formatHintLead: "Cette histoire ressemble plutôt à :",
      formatStandalone: "Court métrage complet (avec fin)",
      formatSerial: "Série (laisse un suspense)",
      structureLabel: "Structure du récit",
      segInteractive: "À embranchements",
      segOneshot: "Un seul chemin",
      styleLabel: "Style visuel",
      styleRealistic: "Prises de vues réelles",
      styleRealisticDesc: "Des personnes et des lieux comme filmés.",
      styleAnime: "Animé japonais",
      styleAnimeDesc: "Traits nets et visages expressifs.",
      styleWebtoon: "BD web",
      styleWebtoonDesc: "Couleurs douces, finition de BD romantique.",
      styleCgi3d: "Animation 3D",
      styleCgi3dDesc: "3D arrondie de long métrage.",
      styleStorybook: "Livre d'images",
      styleStorybookDesc: "Pages peintes d'un album illustré.",
      styleComic: "Bande dessinée",
      styleComicDesc: "Encre marquée et cases tramées.",
      styleClay: "Pâte à modeler",
      styleClayDesc: "Argile façonnée à la main, charme du stop-motion.",
      styleDonghua: "Animation chinoise",
      styleDonghuaDesc: "Robes au vent et lumière de wuxia.",
      stylePhotoreal: "Photoréaliste",
      stylePhotorealDesc: "Lumière naturelle, détails fidèles.",
      workflowLabel: "Façon de travailler",
      flowStep: "Étape par étape",
      stepFlowDesc:
        "Vous relisez le synopsis, les scénarios et les images avant chaque étape suivante.",
      flowAuto: "Faites-le pour moi",
      flowAutoHint:
        "Nous allons du synopsis à l'épisode terminé ; chaque étape est facturée à son lancement.",
      advanced: "Avancé",
      qualityLabel: "Qualité",
      ratioLabel: "Format d'image",
      ratioPortrait: "Vertical",
      ratioLandscape: "Horizontal",
      lengthLabel: "Durée de l'épisode",
      epLenFlash: "Bande-annonce ~15 s",
      epLenShort: "Rapide ~30 s",
      epLenStandard: "Classique ~60 s",
      epLenLong: "Long ~2 min",
      epLenEpic: "Épique ~3 min",
      languageLabel: "Langue du récit",
      ledgerTitle: "Budget prévu",
      ledgerEpisode: "Épisode complet",
      ledgerFootAuto_one: "Facturé au fil de l'eau · {{count}} crédit restant",
      ledgerFootAuto_other: "Facturé au fil de l'eau · {{count}} crédits restants",
      ledgerFootStep_one: "Vous validez chaque étape · {{count}} crédit restant",
      ledgerFootStep_other: "Vous validez chaque étape · {{count}} crédits restants",
      ledgerTightAuto: "Au-delà de votre solde : rechargez, ou passez en étape par étape.",
      ledgerTightStep: "Au-delà de votre solde : il faudra recharger pour terminer.",
      estimateHint_one: "Coûte {{count}} crédit maintenant (scénario) ; images facturées par plan",
      estimateHint_other:
        "Coûte {{count}} crédits maintenant (scénario) ; images facturées par plan",
      start: "Moteur !",
      startNovel: "Lancer l'adaptation",
      dupBody:
        "Même idée, mêmes réglages : nous avons retrouvé le drama que vous avez déjà créé. Aucun crédit n'a été débité.",
    },
    genre: {
      stepTitle: "Choisissez un genre",
      stepSub: "Il fixe le ton, le rythme et la durée de chaque épisode.",
      freeform: "Libre",
      freeformDesc: "Sans préréglage : votre ligne de scène mène.",
      items: {
        petComedy: {
          label: "Comédie animalière",
          desc: "Le chaos du quotidien vu par un animal.",
          placeholder: "ex. La chatte décide que le nouveau canapé est à elle.",
          seed: "Créez un mini-drama léger et drôle avec un adorable animal de compagnie en vedette (humanisé, expressif, avec des répliques), qui transforme des moments du quotidien en comédie hilarante.",
        },
        voiceover: {
          label: "Présentateur",
          desc: "Un présentateur, face caméra.",
          placeholder:
            "ex. Trois astuces pour garder le basilic en vie sur le rebord de la fenêtre.",
          seed: "Un présentateur numérique parle face caméra, percutant et riche en informations, idéal pour présenter ou expliquer",
        },
        talkingPet: {
          label: "Animal qui parle · interview",
          desc: "Votre animal répond aux questions qui fâchent.",
          placeholder: "ex. Le chien explique où est passée la chaussette disparue.",
          seed: "Créez un mini-drama d'interview avec un animal qui parle : donnez-lui une voix pour répondre aux questions avec esprit et une insolence toute humaine.",
        },
        petChef: {
          label: "Animal chef",
          desc: "Une cuisine minuscule et un cuisinier très sérieux.",
          placeholder: "ex. Le hamster prépare un gâteau d'anniversaire pour sa maîtresse.",
          seed: "Créez un mini-drama où un adorable animal cuisine avec soin un petit festin dans une cuisine miniature, mignon et chaleureux.",
        },
        adSell: {
          label: "Pub · promo",
          desc: "Un produit, une petite histoire.",
          placeholder: "ex. Un mug isotherme qui garde le café chaud tout le trajet.",
          seed: "Créez un court clip qui met en valeur les atouts d'un produit à travers une petite histoire amusante.",
        },
        greetingCard: {
          label: "Carte de vœux",
          desc: "Des vœux pour un anniversaire ou une fête.",
          placeholder: "ex. Un joyeux anniversaire pour Mamie, qui adore son jardin.",
          seed: "Créez un clip de carte de vœux chaleureux pour un anniversaire ou une fête, avec des vœux sincères portés par des images tendres.",
        },
        tenderRaising: {
          label: "Tendresse et éducation",
          desc: "Les petits moments où l'on grandit ensemble.",
          placeholder: "ex. Un père apprend à sa fille à faire du vélo.",
          seed: "Créez un tendre mini-drama familial qui saisit les moments apaisants du quotidien, faits d'attention et de croissance partagée.",
        },
        counterAttack: {
          label: "Revanche",
          desc: "L'outsider renverse la situation.",
          placeholder: "ex. La stagiaire que personne ne remarquait décroche le plus gros contrat.",
          seed: "Un drama urbain de revanche : le héros sous-estimé opère un retournement jubilatoire, rythme serré, gros final",
        },
        sweetContract: {
          label: "Doux contrat",
          desc: "Faux mariage, vrais sentiments.",
          placeholder: "ex. Ils signent pour un an ; c'est lui qui tombe amoureux le premier.",
          seed: "Une douce romance de mariage arrangé : tension et papillons, émotion tendre, belles images, réconfortant",
        },
        myDay: {
          label: "Ma journée",
          desc: "Une journée ordinaire filmée comme un film.",
          placeholder: "ex. Un dimanche pluvieux à la librairie du coin.",
          seed: "Un court métrage du quotidien : une journée ordinaire filmée comme un petit film, lumière cinématographique, chaleureux et vrai",
        },
      },
    },
    firstShot: {
      pickAnyOptional: "Choisir un rôle principal (facultatif)",
      aiImagineTitle: "Passer : laisser l'IA imaginer",
      starAutoHint: "Votre rôle principal apparaît dans chaque épisode.",
      sceneTitle: "Décrivez la première scène",
      sceneSeedJoin: "Pour cet épisode en particulier : {{line}}",
      realFaceTierClamp: "Les styles photographiques commencent en HD.",
      budgetLoading: "Estimation…",
      estTotal_one: "~{{count}} crédit",
      estTotal_other: "~{{count}} crédits",
    },
    series: {
      newDramaWithCast: "Votre personnage",
    },
    casting: {
      skip: "Passer",
    },
    import: {
      pickFile: "Choisir un fichier",
      parsing: "Lecture du document…",
      charCount_one: "{{count}} caractère au total",
      charCount_other: "{{count}} caractères au total",
      removeDocument: "Retirer le document",
    },
    mapping: {
      title: "Adapter par chapitre",
      stats: "{{chapters}} → {{episodes}}",
      episodeCount_one: "{{count}} épisode",
      episodeCount_other: "{{count}} épisodes",
      chapterCount_one: "{{count}} chapitre",
      chapterCount_other: "{{count}} chapitres",
      charCount_one: "{{count}} caractère",
      charCount_other: "{{count}} caractères",
      mergeUp: "Fusionner avec le précédent",
      split: "Scinder",
      skip: "Passer",
      unusedTitle: "Chapitres non utilisés",
      restore: "Réintégrer",
      emptyHint: "Il ne reste aucun épisode. Réintégrez un chapitre pour l'adapter.",
    },
    clip: {
      polish: "Améliorer",
      polishFree: "Gratuit",
      polishFailed: "Impossible d'améliorer ce texte. Il n'a pas changé : réessayez.",
      polishDone: "Amélioré : touchez Restaurer pour annuler",
      subjectTitle: "Qui est à l'écran",
    },
    clipTiers: {
      realCastTierClamp: "Les personnages créés à partir de vraies photos commencent en HD.",
    },
    clipCollections: {
      addToLabel: "Ajouter à la collection",
    },
    workflow: {
      quoteFailed: "Impossible d'obtenir le prix. Veuillez réessayer.",
    },
    creditPrecheck: {
      body_one:
        "Cet épisode nécessite environ {{count}} crédit. Vous en avez {{have}}. Rien n'a été débité.",
      body_other:
        "Cet épisode nécessite environ {{count}} crédits. Vous en avez {{have}}. Rien n'a été débité.",
      tightNotice_one:
        "Épisode complet ≈ {{count}} crédit ; vous en avez {{have}}. Seule cette étape est débitée maintenant : il vous faudra environ {{short}} de plus pour terminer.",
      tightNotice_other:
        "Épisode complet ≈ {{count}} crédits ; vous en avez {{have}}. Seule cette étape est débitée maintenant : il vous faudra environ {{short}} de plus pour terminer.",
      topUp: "Obtenir des crédits",
      switchTo: "Passer en {{mode}}",
    },
    errors: {
      loginRequired: "Connectez-vous pour commencer à créer",
      forbidden:
        "Vous n'avez pas accès à ceci. Vérifiez votre offre ou votre compte, puis réessayez.",
      notFound: "Cet élément n'existe plus. Actualisez, puis réessayez.",
      tooMany: "Trop de demandes pour le moment. Patientez un instant, puis réessayez.",
      serviceUnavailable: "Sorvanta est momentanément indisponible. Réessayez dans un instant.",
      network: "Erreur réseau, veuillez réessayer",
      dailyCastLimit:
        "Vous avez utilisé toutes les places de nouveaux acteurs du jour : réessayez demain",
      imageRejected:
        "Cette image n'a pas passé la vérification du contenu. Choisissez-en une autre.",
    },
    cast: {
      create: {
        title: "Nouveau personnage",
        imageTooLarge: "Cette image est trop lourde. Choisissez-en une de {{max}} MB au maximum.",
        invalidImage: "Choisissez une image JPEG, PNG ou WebP valide.",
        needPhoto: "Ajoutez au moins une photo.",
        failed: "Impossible de créer le personnage, veuillez réessayer",
        photoCta: "Ajouter une photo",
        photoCount_one: "{{count}} photo ajoutée, jusqu’à {{max}}",
        photoCount_other: "{{count}} photos ajoutées, jusqu’à {{max}}",
        uploadingProgress: "Envoi {{current}}/{{total}}…",
        removePhoto: "Retirer la photo",
        submitPersona: "Esquisser ce personnage",
        petPhotoNote: "Une photo nette et bien éclairée du visage donne les meilleurs résultats.",
        petGuide: {
          title: "Une photo nette suffit",
          quality: "Visage net, lumière du jour, regard vers l'objectif.",
        },
        photoGuide: {
          quality: "Face à l'objectif, en bonne lumière ; sans lunettes de soleil ni filtres.",
        },
        kind: {
          human: "Personne",
          pet: "Animal",
        },
        gender: {
          female: "Femme",
          male: "Homme",
        },
        ages: {
          teen: "Adolescent",
          youth: "Jeune adulte",
          adult: "Adulte",
          mid: "Âge mûr",
          senior: "Aîné",
        },
        nameLabel: "Nom",
        descLabel: "Description du personnage",
        descPlaceholderHuman: "Caractère, apparence, façon de parler (facultatif).",
        descPlaceholderPet: "Race, pelage, habitudes (facultatif).",
        genderLabel: "Genre",
        ageLabel: "Âge",
      },
      card: {
        drawingEta: "Création du look complet : environ 2 à 3 min",
      },
      limit: {
        body: "Passez à Plus pour 5 personnages, ou à Pro pour 20 : emmenez votre troupe dans chaque histoire. Vous pouvez toujours ajouter des personnages pour un seul drama.",
      },
    },
  },
} satisfies PackTexts;
