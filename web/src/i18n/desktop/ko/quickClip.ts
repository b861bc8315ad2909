import type { DesktopTexts } from "../../texts";

// The quick clip's template strip and where finished clips are kept.
export default {
  desktop: {
    works: {
      historyLocation: "만든 클립은 모두 작품 → 퀵 클립에 보관돼요.",
      openClips: "내 클립 열기",
      saveFailed: "파일을 저장하지 못했어요. 다시 시도하세요.",
      fileSource: "로컬 파일에서",
    },
    quickClipTemplates: {
      title: "템플릿으로 시작하기",
      previewUnavailable: "미리보기가 아직 없어요",
      useTemplate: "사용",
      back: "이전 템플릿",
      forward: "더 많은 템플릿",
    },
  },
} satisfies DesktopTexts;
