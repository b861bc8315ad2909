import type { PackTexts } from "../namespaces";

// The cast library: My Cast, its character editor, redraws, restyles and deletes.
export default {
  drama: {
    cast: {
      intro: "Des personnages réutilisables à distribuer dans n'importe quel drame ou clip.",
      newCharacter: "Nouveau personnage",
      card: {
        drawing: "Esquisse en cours…",
        failed: "Échec du dessin · remboursé",
        menu: "Options de {{name}}",
      },
      library: {
        kicker: "Continuité des personnages",
        emptyTitle: "Votre distribution est vide",
        emptyBody: "Créez un personnage une fois et distribuez-le dans chaque drame et clip.",
        open: "Modifier {{name}}",
        renameNote:
          "Seul le nom affiché dans votre distribution change. Les épisodes existants restent inchangés.",
        kindLabel: "Type",
      },
      create: {
        submitManual: "Créer le personnage",
      },
      redraw: {
        action: "Redessiner le portrait",
        title: "Redessiner ce portrait ?",
        proUnlimited: "Pro · redessins illimités",
        freeLeft_one: "Encore {{count}} redessin gratuit",
        freeLeft_other: "Encore {{count}} redessins gratuits",
        proOnlyBody:
          "Vous avez utilisé vos deux redessins gratuits. Passez à Pro pour redessiner sans limite jusqu'au portrait parfait.",
        failed: "Impossible de lancer le redessin, veuillez réessayer",
      },
      restyle: {
        canonical: "Portrait actuel",
        styleLabel: "Style artistique",
        generate: "Générer le style",
        proOnly: "Réservé à Pro",
        proHint:
          "Passer à de nouveaux styles artistiques est une fonction Pro. Passez à Pro pour donner à votre distribution un look pour chaque histoire.",
        subtitle:
          "Générez une nouvelle version de {{name}} dans un autre style : même identité, nouveau look.",
        failed: "Génération impossible, veuillez réessayer",
        title: "Générer un nouveau style ?",
      },
      delete: {
        title: "Supprimer ce personnage ?",
        body: "{{name}} quitte votre distribution. Les drames déjà réalisés restent tels quels.",
        failed: "Impossible de supprimer le personnage, veuillez réessayer",
      },
      entry: {
        fromGenerated: "Choisir parmi les générés",
        createNew: "Créer de zéro",
      },
      pick: {
        add: "Ajouter {{name}}",
        failed: "Impossible d'ajouter ce personnage, veuillez réessayer",
        errorBody: "Impossible de charger les personnages générés",
      },
      appearances: {
        castNew: "Distribuer dans un nouveau drame",
      },
    },
    series: {
      summaryEp_one: "{{count}} épisode",
      summaryEp_other: "{{count}} épisodes",
      summaryProj_one: "{{count}} série",
      summaryProj_other: "{{count}} séries",
      epNo: "Ép. {{n}}",
      ready: "Prêt",
      generating: "Génération en cours",
      failed: "Échec",
      emptyProjTitle: "Pas encore distribué dans un drame",
      emptyProjBody: "Distribuez {{name}} dans un nouveau drame pour le voir ici.",
      loadFailed: "Impossible de charger cette série",
      untitled: "Sans titre",
    },
  },
} satisfies PackTexts;
