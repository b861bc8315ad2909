import type { DesktopTexts } from "../../texts";

// Creating a drama: adaptation notes, the budget confirmation, local drafts and episode numbers.
export default {
  desktop: {
    novelImport: {
      requirementsHelp_one:
        "여기에 원문을 붙여 넣지 마세요. 각색 메모는 비워 둘 수 있으며 {{count}}자를 넘을 수 없습니다.",
      requirementsHelp_other:
        "여기에 원문을 붙여 넣지 마세요. 각색 메모는 비워 둘 수 있으며 {{count}}자를 넘을 수 없습니다.",
      requirementsTooLong_one:
        "메모가 {{count}}자를 넘습니다. 텍스트는 그대로 보관했습니다. 원문이라면 .txt로 저장한 뒤 「파일 선택」을 사용하세요.",
      requirementsTooLong_other:
        "메모가 {{count}}자를 넘습니다. 텍스트는 그대로 보관했습니다. 원문이라면 .txt로 저장한 뒤 「파일 선택」을 사용하세요.",
      missingSource: "각색할 .txt, .md 또는 .docx 파일을 선택한 뒤 챕터를 에피소드에 배정하세요.",
      signedOutHint: "문서를 가져오려면 로그인하세요. 그전까지 메모는 로컬 초안이 됩니다.",
    },
    episodeBudget: {
      currentCharge: "지금 차감",
      laterCharge_one: "이후 단계: 약 {{count}} 크레딧, 각 단계가 시작될 때 차감됩니다.",
      laterCharge_other: "이후 단계: 약 {{count}} 크레딧, 각 단계가 시작될 때 차감됩니다.",
      balance_one: "사용 가능 {{count}} 크레딧",
      balance_other: "사용 가능 {{count}} 크레딧",
      balanceUnknown: "잔액을 새로 고치지 못했습니다. 차감 전에 다시 확인합니다.",
      estimateUnavailable:
        "에피소드 전체 견적을 가져올 수 없습니다. 계속 진행할 수 있으며, 이후 단계는 각각의 견적가로 청구됩니다.",
      formChanged: "이야기나 설정이 바뀌었습니다. 업데이트된 예산을 확인하고 다시 시도하세요.",
      confirmTitle: "생성 확인",
      autoReady: "확인하면 에피소드가 완성될 때까지 모든 단계가 자동으로 진행됩니다.",
      stepReady: "확인하면 먼저 개요를 작성하고, 이후 단계는 직접 승인합니다.",
    },
    creation: {
      localDraft: "먼저 로컬에 저장됩니다. 아직 생성되거나 크레딧이 차감되지 않았습니다.",
      createDraft: "초안 만들기",
    },
    common: {
      back: "뒤로",
    },
  },
} satisfies DesktopTexts;
