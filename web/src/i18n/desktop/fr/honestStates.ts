import type { DesktopTexts } from "../../texts";

// What a screen says instead of acting silently: a price that rose after it was confirmed, pasted
// text cut at a field's limit, a cast that has no room left.
export default {
  desktop: {
    episodeBudget: {
      priceRose_one:
        "Le prix est passé à {{count}} crédit. Rien n’a été débité : appuyez de nouveau sur Confirmer pour continuer.",
      priceRose_other:
        "Le prix est passé à {{count}} crédits. Rien n’a été débité : appuyez de nouveau sur Confirmer pour continuer.",
    },
    textLimit: {
      cut_one: "Le texte était trop long : {{count}} caractère a été coupé à la fin.",
      cut_other: "Le texte était trop long : {{count}} caractères ont été coupés à la fin.",
    },
    castLimit: {
      full_one: "Votre distribution est complète : votre formule garde {{count}} personnage.",
      full_other: "Votre distribution est complète : votre formule garde {{count}} personnages.",
    },
  },
} satisfies DesktopTexts;
