import type { DesktopTexts } from "../../texts";

// The works library: its heading, filters, clip history, empty states and exports.
export default {
  desktop: {
    works: {
      create: "새 작품",
      saveLocal: "로컬에 저장",
      clipsSignInTitle: "로그인하고 내 클립 보기",
      clipsSignInBody: "퀵 클립은 계정에 보관되어 어느 컴퓨터에서든 볼 수 있어요.",
      empty: "다음 이야기는 여기서 시작돼요",
      emptyBody: "드라마를 시작하거나 퀵 클립을 찍어 보세요. 만든 모든 것이 여기에 보관돼요.",
      moreActions: "작품 작업",
      noExports: "아직 내보낼 수 있는 파일이 없어요.",
      exportNotReady: "이 파일은 아직 준비되지 않았어요. 새로고침한 뒤 다시 시도하세요.",
      collectionsError: "컬렉션을 불러오지 못했어요. 새로고침해 보세요.",
      refresh: "새로고침",
      typeFilter: "작품 종류",
      statusFilter: "제작 상태",
    },
    quickClipHistory: {
      historyError: "퀵 클립 기록을 불러오지 못했어요. 다시 시도해 작업을 확인하세요.",
      olderError: "이전 기록을 불러오지 못했어요. 다시 시도하세요.",
      loadMore: "이전 기록 불러오기",
      loadingMore: "이전 기록을 불러오는 중…",
      taskError: "이 작업을 새로고침하지 못했어요. 마지막으로 확인된 상태를 보여 드려요.",
    },
  },
} satisfies DesktopTexts;
