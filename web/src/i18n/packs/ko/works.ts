import type { PackTexts } from "../namespaces";

// The works library: filters, the recently deleted bin, clip cards and their removal.
export default {
  drama: {
    gallery: {
      filterAll: "전체",
    },
    trash: {
      entry: "최근 삭제됨",
      daysLeft_one: "{{count}}일 남음",
      daysLeft_other: "{{count}}일 남음",
      confirmTitle: "최근 삭제됨으로 옮길까요?",
      confirmBody: "30일 안에 최근 삭제됨에서 되돌릴 수 있어요. 크레딧은 환불되지 않아요.",
      restore: "복원",
      empty: "비어 있어요. 삭제한 드라마는 30일 동안 여기에 남아요.",
    },
    clip: {
      railFallback: "퀵 클립 · {{when}}",
      railUntitled: "제목 없는 클립",
      failedRefundedBadge: "크레딧 전액 환불됨",
      taskRunning: "생성 중…",
      promptLabel: "프롬프트",
    },
    works: {
      removeTitle: "“{{title}}”을(를) 삭제할까요?",
      removeTitlePlain: "이 클립을 삭제할까요?",
      removeBody: "직접 복원할 수 없으며 사용한 크레딧도 환불되지 않아요.",
      removed: "삭제됨",
    },
    common: {
      episodeN: "{{n}}화",
    },
    export: {
      failed: "내보내기 실패 — 다시 시도하세요",
    },
  },
  common: {
    yiji: {
      expandMore: "더 보기",
      collapse: "접기",
    },
  },
} satisfies PackTexts;
