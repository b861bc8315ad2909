import type { DesktopTexts } from "../../texts";

// An address the desktop could not open: said in a readable place, with the address to copy.
export default {
  desktop: {
    address: {
      notOpened: "無法用瀏覽器開啟此網址。請複製網址，自行在瀏覽器中開啟。",
      missing: "此版本沒有這個頁面的網址。",
      label: "網址",
      copy: "複製網址",
      copied: "已複製",
    },
  },
} satisfies DesktopTexts;
