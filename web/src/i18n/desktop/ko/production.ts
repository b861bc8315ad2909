import type { DesktopTexts } from "../../texts";

// The production sheet, the shot editor and their exports.
export default {
  desktop: {
    feedback: {
      editShot: "{{number}}번 샷 다시 그리기…",
      editShotHint: "샷 편집기에서 열기",
      rewriteBody:
        "AI가 요청에 따라 이 에피소드의 대본을 다시 써요. 나중에 이전 버전으로 되돌릴 수 있어요.",
      rewriteTitle: "이 에피소드를 다시 쓸까요?",
    },
    production: {
      assemblyOptions: "합치기 옵션",
      backgroundMusic: "배경 음악",
      balance: "잔액",
      confirmCredits_one: "확인 · {{count}} 크레딧",
      confirmCredits_other: "확인 · {{count}} 크레딧",
      filmedEditLocked: "촬영된 샷이라 연출과 대사를 수정할 수 없어요.",
      manualEditFree: "직접 편집은 무료이고, 반영할 때 차감돼요.",
      mediaComplete: "모든 프레임과 샷이 완성됐어요",
      finalCutNotReady: "아직 최종본을 편집할 수 없어요",
      mediaGateOtherScripts:
        "다른 에피소드의 대본을 아직 쓰는 중이에요. 끝나면 미디어를 시작할 수 있어요.",
      mediaGateScriptRunning:
        "이 에피소드의 대본을 쓰는 중이에요. 준비되면 미디어를 시작할 수 있어요.",
      mediaGateUnavailable: "지금은 이 프로젝트의 미디어를 만들 수 없어요.",
      narrationCards: "내레이션 카드",
      quoteSummary: "{{shots}} · {{credits}}, 서버 견적이에요.",
      revertWarning:
        "현재 대본이 이전 버전으로 바뀌고, 이 에피소드의 프레임과 영상을 다시 만들어요.",
      saveBeforeRewriteAssembled: "최종본 저장",
      saveBeforeRewriteFailed: "파일을 저장하지 못했어요. 아무것도 바뀌지 않았어요.",
      saveBeforeRewriteOptional: "저장은 선택 사항이며 다시 쓰기를 시작하지 않아요.",
      saveBeforeRewriteSaved: "컴퓨터에 저장했어요.",
      saveBeforeRewriteSaving: "저장 중…",
      saveBeforeRewriteShot: "{{number}}번 샷 저장",
      saveBeforeRewriteTitle: "영상을 먼저 저장할까요?",
      saveBeforeRewriteWarning: "다시 쓰면 이 에피소드의 영상이 교체돼요.",
      starredCount_one: "중요 샷 {{count}}개",
      starredCount_other: "중요 샷 {{count}}개",
      stepFilming: "촬영",
      stepFinalCut: "최종본",
      stepFrames: "프레임",
      tabProduction: "제작",
      transition: "전환",
    },
    productionStatus: {
      accepted: "요청이 접수됐어요. 진행 상황을 확인하는 중…",
      applyRolledBack: "수정 반영이 완료되지 않았어요. 대본은 그대로예요.",
      checkStatus: "상태 확인",
      lastRewriteRolledBack: "지난 다시 쓰기가 완료되지 않아 대본이 그대로 유지됐어요.",
      loadLatest: "최신 대본 불러오기",
      newScriptAvailable: "편집하는 동안 새 대본이 도착했어요. 초안은 그대로 있어요.",
      operationFailed: "요청이 완료되지 않았어요. 에피소드를 확인하고 다시 시도하세요.",
      refreshFailed: "최신 상태를 읽지 못했어요.",
      requestUnknown: "제출 결과를 알 수 없어요. 상태를 확인한 뒤에 다시 제출할 수 있어요…",
      requestUnsettled:
        "서비스에서 이 요청이 처리되는 것을 확인하지 못했어요. 에피소드를 확인한 뒤 다시 시도하세요.",
      rewriteRolledBack: "다시 쓰기가 완료되지 않았어요. 대본은 그대로예요.",
      scriptDone: "대본이 준비됐어요.",
      scriptFailed: "이 에피소드의 대본 생성에 실패했어요. 다시 써서 시도하세요.",
      scriptMissing: "이 에피소드에는 아직 대본이 없어요.",
      statusFailed: "에피소드를 읽지 못했어요.",
    },
    shotEditor: {
      addLine: "대사 추가",
      direction: "연출",
      lineText: "대사 {{n}}",
      play: "샷 재생",
      removeLine: "대사 {{n}} 삭제",
      tabEdit: "편집",
      tabVersions: "버전",
    },
    works: {
      assemblyHint: "모든 샷이 촬영됐어요. 에피소드로 합치세요.",
      exportPdf: "대본 PDF 내보내기",
      exportVideo: "영상 내보내기",
      savedIn: "‘{{file}}’ 파일을 {{folder}}에 저장했어요",
    },
  },
} satisfies DesktopTexts;
