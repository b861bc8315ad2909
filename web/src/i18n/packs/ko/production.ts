import type { PackTexts } from "../namespaces";

// The production sheet and the shot editor: script, frames, filming, reshoots and the final cut.
export default {
  drama: {
    assemble: {
      confirm: {
        cta: "에피소드 합치기",
      },
      menuPlay: "최종본 재생",
      menuProcessing: "에피소드를 합치는 중…",
      menuQueuing: "대기 중…",
      menuStart: "최종본을 만들 수 있어요",
      queued: "합치기를 요청했어요. 완성되면 여기에 표시돼요.",
    },
    blockRetake: {
      block: "샷 {{from}}–{{to}} · {{s}}초",
      blockSingle: "샷 {{n}} · {{s}}초",
      perShotAsk: "샷별로 다시 찍기",
      perShotDescTag: "이 구간의 샷을 하나씩 다시 촬영해요.",
      retake_one: "이 구간 다시 찍기 −{{count}} 크레딧",
      retake_other: "이 구간 다시 찍기 −{{count}} 크레딧",
      retakeDescTag: "이 구간의 샷을 한 번에 다시 촬영해요.",
      title: "구간 다시 찍기",
    },
    clip: {
      realFaceTierSwitch: "HD로 샷별 다시 찍기",
    },
    common: {
      done: "완료",
      retry: "다시 시도",
      save: "저장",
    },
    episodeReview: {
      checkContinuity: "연속성 확인",
      continuityIssue: "{{n}}화 · {{issue}}",
      continuityOk: "연속성 문제가 없어요.",
      continuityTitle: "연속성",
      estimateEpisode_one: "남은 샷 {{count}}개 촬영",
      estimateEpisode_other: "남은 샷 {{count}}개 촬영",
      estimateEpisodeProvisional:
        "{{shots}}에 약 {{credits}}이에요. 최종 가격은 시작할 때 정해져요.",
      imagesStarted: "프레임을 그리는 중이에요.",
      mixByStar: "별표 샷은 더 높은 화질로 촬영",
      shootStarted: "촬영을 시작했어요.",
    },
    errors: {
      busy: "이미 생성이 진행 중이에요",
      needBoardImage: "촬영하기 전에 이 샷의 프레임을 그려 주세요.",
      realfaceBody:
        "이 샷에는 실제 인물의 얼굴이 있어 이 영상 엔진으로는 촬영할 수 없어요. HD 엔진을 선택하고 다시 시도하세요.",
    },
    gallery: {
      draw: "프레임 그리기",
      drawPlaceholder: "선택: 이 프레임에 무엇을 담을까요?",
      drawStarted: "프레임을 그리는 중이에요.",
      drawTitle: "이 샷 그리기",
      lockedByVideo: "이 샷은 이미 촬영되어 프레임을 다시 그릴 수 없어요.",
      redraw: "프레임 다시 그리기",
      redrawPlaceholder: "선택: 무엇을 바꿀까요?",
      redrawStarted: "프레임을 다시 그리는 중이에요.",
      redrawTitle: "이 샷 다시 그리기",
    },
    player: {
      generateVideo: "이 샷 촬영",
      regenerateVideo: "이 샷 다시 촬영",
    },
    reader: {
      applyConfirmBody:
        "수정을 반영하면 이 에피소드의 콘티가 다시 작성되고, 프레임과 영상을 다시 만들어야 해요.",
      applyConfirmTitle: "수정을 반영할까요?",
      applyCta_one: "반영하기 · {{count}} 크레딧",
      applyCta_other: "반영하기 · {{count}} 크레딧",
      applyDirty: "수정한 대본은 저장됐지만 아직 반영되지 않았어요.",
      applyStarted: "수정을 반영하는 중…",
      discard: "이전 버전 복원",
      discarded: "이전 버전으로 돌아왔어요.",
      editEmpty: "대본은 비워 둘 수 없어요.",
      editSave: "대본 저장",
      editSaved: "저장됨",
      editTitle: "대본 편집",
      oldVersion: "이전 버전",
      rewrite: "AI 다시 쓰기",
      rewriteChipConflict: "갈등을 더 날카롭게",
      rewriteChipHappyEnd: "해피엔딩으로",
      rewriteChipTighter: "더 간결하게",
      rewriteForceBody:
        "이 에피소드에는 이미 프레임이나 영상이 있어요. 대본을 다시 쓰면 교체되니 남기고 싶은 것은 먼저 저장하세요.",
      rewriteForceTitle: "다시 쓰고 미디어를 교체할까요?",
      rewritePlaceholder: "AI가 이 에피소드를 어떻게 바꿀까요? (선택)",
    },
    transition: {
      cut: "컷",
      dissolve: "디졸브",
      fade: "페이드",
    },
    versions: {
      empty: "아직 버전이 없어요.",
      sourceAi: "AI 생성",
      sourceManual: "수동",
      sourceUpload: "업로드",
    },
    workflow: {
      autoLeave: "이 창을 닫아도 작업은 클라우드에서 계속돼요.",
      budgetDue: "이번 차감",
      budgetFree: "무료",
      budgetNextStep: "다음 · {{step}}",
      ctaImagesNoPrice: "모든 프레임 그리기",
      ctaVideosNoPrice: "모든 샷 촬영",
      reason_assemble: "모든 샷 촬영이 끝났어요. 다음 탭에서 최종본을 만드세요.",
      reason_choice_direction: "프레임이 준비됐어요. 확인한 뒤 샷을 촬영하세요.",
      reason_credits: "잔액이 이 견적보다 부족해요.",
      reason_image_review_anchor: "프레임은 모든 샷의 기준이에요. 먼저 그린 뒤 촬영하세요.",
      storyboardReviewTitle: "콘티 프레임 그리기",
    },
    workshop: {
      starShot: "중요 샷으로 표시",
      unstarShot: "표시 해제",
      upgradeHD: "HD 프레임",
      uploadMine: "내 이미지 사용",
      uploadedBadge: "업로드됨",
    },
  },
} satisfies PackTexts;
