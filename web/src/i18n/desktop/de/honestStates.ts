import type { DesktopTexts } from "../../texts";

// What a screen says instead of acting silently: a price that rose after it was confirmed, pasted
// text cut at a field's limit, a cast that has no room left.
export default {
  desktop: {
    episodeBudget: {
      priceRose_one:
        "Der Preis ist auf {{count}} Credit gestiegen. Es wurde nichts abgebucht: Drücke noch einmal auf Bestätigen, um fortzufahren.",
      priceRose_other:
        "Der Preis ist auf {{count}} Credits gestiegen. Es wurde nichts abgebucht: Drücke noch einmal auf Bestätigen, um fortzufahren.",
    },
    textLimit: {
      cut_one: "Der Text war zu lang: {{count}} Zeichen am Ende wurde abgeschnitten.",
      cut_other: "Der Text war zu lang: {{count}} Zeichen am Ende wurden abgeschnitten.",
    },
    castLimit: {
      full_one: "Deine Besetzung ist voll: Dein Tarif behält {{count}} Figur.",
      full_other: "Deine Besetzung ist voll: Dein Tarif behält {{count}} Figuren.",
    },
  },
} satisfies DesktopTexts;
