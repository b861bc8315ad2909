import type { DesktopTexts } from "../../texts";

// An address the desktop could not open: said in a readable place, with the address to copy.
export default {
  desktop: {
    address: {
      notOpened:
        "Browser tidak dapat dibuka untuk alamat ini. Salin alamatnya dan buka sendiri di browser.",
      missing: "Build ini tidak memiliki alamat untuk halaman ini.",
      label: "Alamat",
      copy: "Salin alamat",
      copied: "Tersalin",
    },
  },
} satisfies DesktopTexts;
