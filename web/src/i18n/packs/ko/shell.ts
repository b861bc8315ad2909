import type { PackTexts } from "../namespaces";

// The shell's navigation, creation paths, AI-consent question and shared labels.
export default {
  drama: {
    tabs: {
      create: "만들기",
      works: "작품",
    },
    cast: {
      title: "내 캐스트",
    },
    works: {
      dramaKind: "드라마",
      clipKind: "퀵 클립",
      collectionKind: "컬렉션",
    },
    home: {
      creationEyebrow: "촬영 방식 선택",
      creationHint: "결과물과 제어 수준으로 선택",
      clipTag: "여기서 시작",
      ctaClip: "클립 하나 촬영",
      ctaClipSub: "프롬프트나 사진 한 장으로 짧은 영상을 만듭니다",
      stepTag: "완전한 제어",
      ctaDirector: "감독 모드",
      ctaDirectorSub: "대본 → 콘티 → 영상",
      ctaDrama: "드라마 전체 만들기",
      ctaDramaSub: "장르와 주인공만 고르면 에피소드 대본과 촬영을 맡아 드립니다",
    },
    gallery: {
      statusReview: "검토 대기",
      statusCompleted: "완료",
      filterOngoing: "제작 중",
    },
    series: {
      draft: "초안",
    },
    common: {
      netRetry: "네트워크가 불안정합니다. 다시 시도해 주세요.",
      generating: "생성 중",
      subtitles: "자막",
      muteOn: "음소거됨",
      muteOff: "소리",
      delete: "삭제",
      cancel: "취소",
    },
    aiConsent: {
      title: "AI 생성 안내",
      intro: "Sorvanta는 AI 모델로 아이디어, 대본, 사진을 대본, 이미지, 음성, 영상으로 만듭니다.",
      dataText: "입력하고 업로드한 내용은 콘텐츠 제작을 위해서만 AI 서비스 제공업체에 전송됩니다.",
      guard1: "회원님의 콘텐츠는 공개 모델 학습에 절대 사용되지 않습니다.",
      guard2: "프로젝트와 업로드한 파일은 언제든지 삭제할 수 있습니다.",
      guard3: "생성된 콘텐츠는 서비스 약관 범위 안에서 회원님의 소유입니다.",
      decline: "나중에",
      agree: "동의하고 계속",
    },
  },
  showcase: {
    tab: "쇼케이스",
  },
  academy: {
    navigationTitle: "아카데미",
  },
  mine: {
    menu: {
      agreement: "이용약관",
      privacy: "개인정보",
      feedback: "도움말",
      settings: "설정",
    },
  },
  common: {
    normal: {
      unknownError: "문제가 발생했습니다",
      loading: "불러오는 중...",
    },
  },
} satisfies PackTexts;
