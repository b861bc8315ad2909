import type { DesktopTexts } from "../../texts";

// What a screen says instead of acting silently: a price that rose after it was confirmed, pasted
// text cut at a field's limit, a cast that has no room left.
export default {
  desktop: {
    episodeBudget: {
      priceRose_one:
        "El precio subió a {{count}} crédito. No se ha cobrado nada: pulsa Confirmar otra vez para seguir.",
      priceRose_other:
        "El precio subió a {{count}} créditos. No se ha cobrado nada: pulsa Confirmar otra vez para seguir.",
    },
    textLimit: {
      cut_one: "El texto era demasiado largo: se recortó {{count}} carácter del final.",
      cut_other: "El texto era demasiado largo: se recortaron {{count}} caracteres del final.",
    },
    castLimit: {
      full_one: "Tu reparto está completo: tu plan guarda {{count}} personaje.",
      full_other: "Tu reparto está completo: tu plan guarda {{count}} personajes.",
    },
  },
} satisfies DesktopTexts;
