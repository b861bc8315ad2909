import type { DesktopTexts } from "../../texts";

// An address the desktop could not open: said in a readable place, with the address to copy.
export default {
  desktop: {
    address: {
      notOpened:
        "Aucun navigateur n’a pu ouvrir cette adresse. Copiez-la et ouvrez-la vous-même dans un navigateur.",
      missing: "Cette version n’a pas d’adresse pour cette page.",
      label: "Adresse",
      copy: "Copier l’adresse",
      copied: "Copiée",
    },
  },
} satisfies DesktopTexts;
