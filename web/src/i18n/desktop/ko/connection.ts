import type { DesktopTexts } from "../../texts";

// The connection sheet: sign-in picker, code fields and the language setting.
export default {
  desktop: {
    account: {
      kicker: "Sorvanta 계정",
      title: "계정 및 설정",
      localTitle: "Sorvanta에 로그인",
      localDesc: "Apple, 이메일 또는 중국 본토 휴대폰 번호로 계속하세요.",
      localDescWithoutPhone: "Apple 또는 이메일로 계속하세요.",
      appleAction: "Apple로 로그인",
      emailMethod: "이메일",
      emailRegion: "전 세계",
      phoneMethod: "휴대폰",
      email: "이메일 주소",
      phone: "중국 본토 휴대폰 번호",
      emailPlaceholder: "ireum@example.kr",
      phonePlaceholder: "11자리 번호",
      code: "인증 코드",
      codePlaceholder: "코드 입력",
      sentEmail: "코드를 보냈습니다. 받은편지함을 확인하고 위에 입력하세요.",
      sentPhone: "SMS로 코드를 보냈습니다. 위에 입력하세요.",
      oneCodeEmail: "코드 하나로 로그인하거나 계정을 만들 수 있습니다.",
      mainlandOnly: "SMS 인증은 현재 중국 본토(+86)만 지원합니다.",
      language: "언어",
      languageDesc: "인터페이스와 서버 메시지에 이 언어를 사용합니다.",
      channelDevelopment: "개발 빌드",
      channelDirect: "직접 배포판",
      invalidEmail: "올바른 이메일 주소를 입력하세요.",
      invalidPhone: "올바른 11자리 중국 본토 휴대폰 번호를 입력하세요.",
      missingCode: "계속하려면 인증 코드를 입력하세요.",
      sendFailed: "인증 코드를 보낼 수 없습니다.",
      signInFailed: "Sorvanta에 로그인할 수 없습니다.",
      appleExpired: "Apple 로그인이 완료되기 전에 만료되었습니다. 다시 시도하세요.",
      appleRejected: "Apple이 로그인을 받아들이지 않았습니다.",
      appleUnavailable:
        "이 빌드에서는 Apple 로그인을 사용할 수 없습니다. Apple 개발자 서명을 확인한 후 다시 시도하세요.",
      systemKeyring: "시스템 키링",
    },
    authPicker: {
      or: "또는",
      webBrowser: "보안 브라우저",
      nativeMac: "네이티브 macOS",
    },
  },
} satisfies DesktopTexts;
