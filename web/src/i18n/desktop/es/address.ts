import type { DesktopTexts } from "../../texts";

// An address the desktop could not open: said in a readable place, with the address to copy.
export default {
  desktop: {
    address: {
      notOpened:
        "No se pudo abrir un navegador con esta dirección. Cópiala y ábrela tú en un navegador.",
      missing: "Esta versión no tiene la dirección de esta página.",
      label: "Dirección",
      copy: "Copiar dirección",
      copied: "Copiada",
    },
  },
} satisfies DesktopTexts;
