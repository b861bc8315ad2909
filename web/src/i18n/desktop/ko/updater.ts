import type { DesktopTexts } from "../../texts";

// The desktop updater's notice, settings block and sidebar entry.
export default {
  desktop: {
    updater: {
      sidebarCheck: "업데이트 확인",
      sidebarAvailable: "새 버전",
      sidebarDownloadPage: "최신 버전 다운로드",
      title: "데스크톱 업데이트",
      available: "Sorvanta {{version}} 버전을 사용할 수 있습니다",
      currentVersion: "설치된 버전: {{version}}",
      current: "최신 버전을 사용하고 있습니다.",
      check: "업데이트 확인",
      checking: "업데이트를 확인하는 중…",
      view: "업데이트 보기",
      download: "업데이트 다운로드",
      downloading: "업데이트를 다운로드하는 중…",
      retrying: "연결이 끊겼습니다. 다시 시도하는 중…",
      verifying: "업데이트를 확인하는 중…",
      downloaded: "서명이 확인되었습니다. 업데이트가 준비되었습니다.",
      restart: "다시 시작하여 설치",
      restarting: "다시 시작을 준비하는 중…",
      installing: "업데이트를 설치하고 다시 시작하는 중…",
      later: "나중에",
      close: "닫기",
      retry: "다시 시도",
      progress: "{{downloaded}} / {{total}} MB",
      progressUnknown: "{{downloaded}} MB 다운로드됨",
      speedMB: "{{speed}} MB/s",
      speedKB: "{{speed}} KB/s",
      remaining: "약 {{time}} 남음",
      estimating: "다운로드 속도를 계산하는 중…",
      failed: "업데이트를 확인하거나 다운로드할 수 없습니다. 다시 시도해 주세요.",
      signatureFailed: "업데이트 서명을 확인할 수 없어 설치가 차단되었습니다.",
      installFailed: "업데이트를 설치할 수 없습니다. 다시 시도하거나 웹사이트에서 다운로드하세요.",
      restartBlocked: "다시 시작하기 전에 현재 작업을 마치고 작업 내용을 저장하세요.",
      notConfigured:
        "이 빌드에서는 앱 내 업데이트를 사용할 수 없습니다. 웹사이트에서 최신 버전을 다운로드하세요.",
      unsupported:
        "이 설치에서는 앱 내 업데이트를 사용할 수 없습니다. 웹사이트에서 다운로드하세요.",
      preview: "업데이트 확인은 설치된 데스크톱 앱에서 사용할 수 있습니다.",
      downloadPage: "다운로드 페이지 열기",
    },
  },
} satisfies DesktopTexts;
