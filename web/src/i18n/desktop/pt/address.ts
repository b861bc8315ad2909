import type { DesktopTexts } from "../../texts";

// An address the desktop could not open: said in a readable place, with the address to copy.
export default {
  desktop: {
    address: {
      notOpened:
        "Não foi possível abrir um navegador com este endereço. Copie-o e abra-o você mesmo em um navegador.",
      missing: "Esta versão não tem o endereço desta página.",
      label: "Endereço",
      copy: "Copiar endereço",
      copied: "Copiado",
    },
  },
} satisfies DesktopTexts;
