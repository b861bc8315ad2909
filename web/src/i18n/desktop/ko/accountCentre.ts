import type { DesktopTexts } from "../../texts";

// The account centre's own texts: the membership panel, web billing, sign-out and deletion.
export default {
  desktop: {
    account: {
      version: "{{name}} {{version}} · {{platform}}",
      clearFailed: "세션을 지우지 못했습니다.",
    },
    common: {
      disconnect: "로그아웃",
    },
    store: {
      title: "멤버십 및 크레딧",
      websiteBadge: "Sorvanta 웹",
      directDesc: "직접 배포판에서는 Sorvanta 웹사이트에서 멤버십과 크레딧을 관리합니다.",
      manageWeb: "웹에서 관리",
      shared: "멤버십, 프로젝트, 크레딧은 모바일 및 웹과 공유됩니다.",
      appStoreBadge: "앱 내 스토어",
      appStoreDesc:
        "안전한 앱 내 결제로 구독하거나 크레딧을 추가하세요. 가격은 스토어가 현지 통화로 제공합니다.",
      restore: "구매 복원",
      restoring: "복원 중…",
      loading: "앱 내 상품을 불러오는 중",
      subscriptions: "멤버십",
      credits: "크레딧 팩",
      perMonth: "/ 월",
      buy: "구매",
      buying: "처리 중…",
      active: "이용 중",
      points_one: "{{count}} 크레딧",
      points_other: "{{count}} 크레딧",
      purchaseSuccess: "구매가 확인되었습니다. 계정이 업데이트되었습니다.",
      restoreSuccess_one: "구독 {{count}}개를 복원했습니다.",
      restoreSuccess_other: "구독 {{count}}개를 복원했습니다.",
      restoreNone: "복원할 구독을 찾지 못했습니다.",
      deferred: "이 구매는 승인을 기다리고 있습니다.",
      unavailable: "이 컴퓨터에서는 앱 내 구매를 사용할 수 없습니다.",
      verificationPending:
        "스토어에서 결제가 완료되었을 수 있지만 지급이 끝나지 않았습니다. 멤버십은 '구매 복원'을, 크레딧은 같은 팩을 다시 시도하세요.",
      catalogFailed: "앱 내 스토어에서 상품을 불러오지 못했습니다.",
      purchaseFailed: "구매가 완료되지 않았습니다. 요금은 청구되지 않았습니다.",
      restoreFailed: "구매를 복원하지 못했습니다.",
      retry: "다시 시도",
      secure: "결제는 스토어가 처리합니다. Sorvanta는 지급을 확인한 뒤 거래를 마칩니다.",
    },
    storeWeb: {
      opening: "웹사이트 계정 관리를 여는 중…",
      manualHint:
        "웹사이트는 데스크톱 세션 없이 열립니다. 그곳에서 로그인해 멤버십이나 크레딧을 관리하세요.",
      manualAction: "웹사이트에서 로그인하고 충전하기",
      authRequired: "웹사이트 계정 관리를 열기 전에 로그인하세요.",
      authExpired: "로그인을 확인하지 못했습니다. 다시 로그인한 뒤 시도하세요.",
      network: "웹사이트 계정 관리에 연결하지 못했습니다. 연결을 확인하고 다시 시도하세요.",
      browserFailed: "브라우저를 열지 못했습니다. 기본 브라우저를 확인하고 다시 시도하세요.",
      untrustedLink:
        "웹사이트 링크를 확인하지 못했습니다. 앱을 업데이트하거나 지원팀에 문의하세요.",
      unavailable: "웹사이트 계정 관리를 사용할 수 없습니다. 나중에 다시 시도하세요.",
    },
    accountDeletion: {
      action: "Sorvanta 계정 삭제",
      title: "Sorvanta 계정 삭제",
      description:
        "Sorvanta에만 적용됩니다. 공유 Veltrop 로그인과 다른 제품의 계정은 그대로 유지됩니다. 7일 안에 취소할 수 있으며, 그 이후에는 Sorvanta 이용이 중지되고 Sorvanta 계정은 소프트 삭제된 기록으로만 남습니다.",
      subscriptionNotice:
        "활성 구독은 자동으로 취소되지 않습니다. 구독한 스토어나 결제 서비스에서 관리하세요.",
      typeToConfirm: "삭제를 예약하려면 {{token}}을(를) 입력하세요.",
      invalidConfirmation: "계속하려면 {{token}}을(를) 정확히 입력하세요.",
      keepAccount: "Sorvanta 유지",
      scheduleAction: "삭제 예약",
      pendingTitle: "Sorvanta 삭제 예약됨",
      pendingDescription: "{{date}}에 적용됩니다. 그 전까지 취소할 수 있습니다.",
      cancelDeletion: "삭제 취소",
      cancelledNotice: "Sorvanta 삭제를 취소했습니다.",
      error: "Sorvanta 계정 삭제 상태를 업데이트하지 못했습니다.",
    },
  },
} satisfies DesktopTexts;
