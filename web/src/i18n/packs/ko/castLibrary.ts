import type { PackTexts } from "../namespaces";

// The cast library: My Cast, its character editor, redraws, restyles and deletes.
export default {
  drama: {
    cast: {
      intro: "어떤 드라마나 클립에도 캐스팅할 수 있는 재사용 캐릭터입니다.",
      newCharacter: "새 캐릭터",
      card: {
        drawing: "그리는 중…",
        failed: "그리기 실패 · 환불됨",
        menu: "{{name}} 메뉴",
      },
      library: {
        kicker: "캐릭터 일관성",
        emptyTitle: "캐스트가 비어 있습니다",
        emptyBody: "캐릭터를 한 번 만들면 모든 드라마와 클립에 캐스팅할 수 있습니다.",
        open: "{{name}} 편집",
        renameNote: "캐스트에 표시되는 이름만 바뀝니다. 기존 에피소드는 그대로입니다.",
        kindLabel: "종류",
      },
      create: {
        submitManual: "캐릭터 만들기",
      },
      redraw: {
        action: "초상화 다시 그리기",
        title: "이 초상화를 다시 그릴까요?",
        proUnlimited: "Pro · 무제한 다시 그리기",
        freeLeft_one: "무료 다시 그리기 {{count}}회 남음",
        freeLeft_other: "무료 다시 그리기 {{count}}회 남음",
        proOnlyBody:
          "무료 다시 그리기 2회를 모두 사용했습니다. Pro로 업그레이드하면 마음에 들 때까지 무제한으로 다시 그릴 수 있습니다.",
        failed: "다시 그리기를 시작하지 못했습니다. 다시 시도해 주세요",
      },
      restyle: {
        canonical: "현재 초상화",
        styleLabel: "화풍",
        generate: "화풍 생성",
        proOnly: "Pro 전용",
        proHint:
          "새 화풍으로 바꾸기는 Pro 기능입니다. 업그레이드하고 모든 이야기에 맞는 모습을 캐스트에게 주세요.",
        subtitle: "{{name}}의 새 화풍 버전을 생성합니다. 같은 인물, 새로운 모습.",
        failed: "생성하지 못했습니다. 다시 시도해 주세요",
        title: "새 화풍을 생성할까요?",
      },
      delete: {
        title: "이 캐릭터를 삭제할까요?",
        body: "{{name}}이(가) 캐스트에서 빠집니다. 이미 만든 드라마는 그대로 남습니다.",
        failed: "캐릭터를 삭제하지 못했습니다. 다시 시도해 주세요",
      },
      entry: {
        fromGenerated: "생성된 캐릭터에서 고르기",
        createNew: "처음부터 만들기",
      },
      pick: {
        add: "{{name}} 추가",
        failed: "이 캐릭터를 추가하지 못했습니다. 다시 시도해 주세요",
        errorBody: "생성된 캐릭터를 불러오지 못했습니다",
      },
      appearances: {
        castNew: "새 드라마에 캐스팅",
      },
    },
    series: {
      summaryEp_one: "{{count}}화",
      summaryEp_other: "{{count}}화",
      summaryProj_one: "시리즈 {{count}}편",
      summaryProj_other: "시리즈 {{count}}편",
      epNo: "{{n}}화",
      ready: "완료",
      generating: "생성 중",
      failed: "실패",
      emptyProjTitle: "아직 출연한 드라마가 없습니다",
      emptyProjBody: "{{name}}을(를) 새 드라마에 캐스팅하면 여기에 표시됩니다.",
      loadFailed: "이 시리즈를 불러오지 못했습니다",
      untitled: "제목 없음",
    },
  },
} satisfies PackTexts;
