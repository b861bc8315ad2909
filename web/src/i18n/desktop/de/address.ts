import type { DesktopTexts } from "../../texts";

// An address the desktop could not open: said in a readable place, with the address to copy.
export default {
  desktop: {
    address: {
      notOpened:
        "Für diese Adresse ließ sich kein Browser öffnen. Kopiere sie und öffne sie selbst in einem Browser.",
      missing: "Dieser Build hat keine Adresse für diese Seite.",
      label: "Adresse",
      copy: "Adresse kopieren",
      copied: "Kopiert",
    },
  },
} satisfies DesktopTexts;
