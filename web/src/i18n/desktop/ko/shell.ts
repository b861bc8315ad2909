import type { DesktopTexts } from "../../texts";

// The shell's navigation, project rail, palette, status-line messages and its stand-ins for
// screens that a version does not have yet.
export default {
  desktop: {
    nav: {
      commands: "명령",
      account: "계정 및 설정",
    },
    rail: {
      workspace: "작업 공간",
      find: "무엇이든 찾기",
      cloudConnected: "클라우드 연결됨",
      cloudSynced_one: "클라우드 작품 {{count}}개를 동기화했습니다.",
      cloudSynced_other: "클라우드 작품 {{count}}개를 동기화했습니다.",
      localPreview: "로컬 초안",
      cloudAfterSignIn: "로그인하면 클라우드 작품을 동기화할 수 있습니다.",
    },
    palette: {
      label: "명령 팔레트",
      placeholder: "작품이나 명령으로 이동…",
      none: "일치하는 작품이나 명령이 없습니다.",
      action: "작업",
      navigate: "이동",
      settings: "설정",
      production: "작품",
      open: "열기",
      toggle: "표시/숨기기",
    },
    toast: {
      connected_one: "안전하게 연결됨 · 찾은 클라우드 작품: {{count}}개.",
      connected_other: "안전하게 연결됨 · 찾은 클라우드 작품: {{count}}개.",
      disconnected: "로그아웃했습니다. 로컬 초안은 계속 사용할 수 있습니다.",
      draft: "이 컴퓨터에 초안을 만들었습니다. 크레딧은 사용되지 않았습니다.",
    },
    library: {
      allWork: "모든 작품",
    },
    studio: {
      preview: "미리 보기",
    },
    studioEmpty: {
      states: {
        cloudReadFailed: {
          body: "마지막으로 불러온 챕터를 표시하고 있습니다. 세부 정보를 새로 고쳐 보세요.",
        },
        localDraft: {
          body: "로그인되어 있습니다. 이 초안은 아직 클라우드에 제출되지 않아 생성할 수 없습니다.",
        },
      },
    },
    accountDeletion: {
      scheduledNotice: "Sorvanta 삭제가 예약되었습니다. 다른 Veltrop 제품은 그대로 유지됩니다.",
    },
    crash: {
      title: "Sorvanta Studio에 문제가 발생했습니다",
      body: "창을 다시 불러오세요. 문제가 계속되면 빈 작업 공간에서 다시 시작하세요.",
      reload: "다시 불러오기",
      reset: "빈 작업 공간에서 시작",
    },
  },
} satisfies DesktopTexts;
