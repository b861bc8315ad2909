import type { DesktopTexts } from "../../texts";

// An address the desktop could not open: said in a readable place, with the address to copy.
export default {
  desktop: {
    address: {
      notOpened:
        "このアドレスをブラウザーで開けませんでした。コピーしてブラウザーで開いてください。",
      missing: "このビルドにはこのページのアドレスがありません。",
      label: "アドレス",
      copy: "アドレスをコピー",
      copied: "コピーしました",
    },
  },
} satisfies DesktopTexts;
