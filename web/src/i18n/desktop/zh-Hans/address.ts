import type { DesktopTexts } from "../../texts";

// An address the desktop could not open: said in a readable place, with the address to copy.
export default {
  desktop: {
    address: {
      notOpened: "无法用浏览器打开此地址。请复制地址，自行在浏览器中打开。",
      missing: "此版本没有这个页面的地址。",
      label: "地址",
      copy: "复制地址",
      copied: "已复制",
    },
  },
} satisfies DesktopTexts;
