import type { DesktopTexts } from "../../texts";

// What a screen says instead of acting silently: a price that rose after it was confirmed, pasted
// text cut at a field's limit, a cast that has no room left.
export default {
  desktop: {
    episodeBudget: {
      priceRose_one:
        "O preço subiu para {{count}} crédito. Nada foi cobrado: toque em Confirmar de novo para continuar.",
      priceRose_other:
        "O preço subiu para {{count}} créditos. Nada foi cobrado: toque em Confirmar de novo para continuar.",
    },
    textLimit: {
      cut_one: "O texto era longo demais: {{count}} caractere do final foi cortado.",
      cut_other: "O texto era longo demais: {{count}} caracteres do final foram cortados.",
    },
    castLimit: {
      full_one: "Seu elenco está completo: seu plano guarda {{count}} personagem.",
      full_other: "Seu elenco está completo: seu plano guarda {{count}} personagens.",
    },
  },
} satisfies DesktopTexts;
