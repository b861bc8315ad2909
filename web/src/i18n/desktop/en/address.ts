import type { DesktopTexts } from "../../texts";

// An address the desktop could not open: said in a readable place, with the address to copy.
export default {
  desktop: {
    address: {
      notOpened:
        "No browser could be opened for this address. Copy it and open it in a browser yourself.",
      missing: "This build has no address for this page.",
      label: "Address",
      copy: "Copy address",
      copied: "Copied",
    },
  },
} satisfies DesktopTexts;
