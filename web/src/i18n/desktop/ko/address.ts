import type { DesktopTexts } from "../../texts";

// An address the desktop could not open: said in a readable place, with the address to copy.
export default {
  desktop: {
    address: {
      notOpened: "이 주소를 브라우저로 열 수 없습니다. 복사해서 브라우저에서 직접 여세요.",
      missing: "이 빌드에는 이 페이지의 주소가 없습니다.",
      label: "주소",
      copy: "주소 복사",
      copied: "복사됨",
    },
  },
} satisfies DesktopTexts;
