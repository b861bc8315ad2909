import type { PackTexts } from "../namespaces";

// The production sheet and the shot editor: script, frames, filming, reshoots and the final cut.
export default {
  drama: {
    assemble: {
      confirm: {
        cta: "エピソードを合成",
      },
      menuPlay: "完成版を再生",
      menuProcessing: "エピソードを合成中…",
      menuQueuing: "待機中…",
      menuStart: "完成版を作れます",
      queued: "合成を受け付けました。完成するとここに表示されます。",
    },
    blockRetake: {
      block: "ショット {{from}}–{{to}} · {{s}}秒",
      blockSingle: "ショット {{n}} · {{s}}秒",
      perShotAsk: "1ショットずつ撮り直す",
      perShotDescTag: "このブロックの各ショットを個別に撮り直します。",
      retake: "このブロックを撮り直す −{{c}} クレジット",
      retakeDescTag: "このブロックのショットをまとめて撮り直します。",
      title: "ブロックを撮り直す",
    },
    clip: {
      realFaceTierSwitch: "HDで1ショットずつ撮り直す",
    },
    common: {
      done: "完了",
      retry: "再試行",
      save: "保存",
    },
    episodeReview: {
      checkContinuity: "整合性をチェック",
      continuityIssue: "第{{n}}話 · {{issue}}",
      continuityOk: "整合性の問題は見つかりませんでした。",
      continuityTitle: "整合性",
      estimateEpisode_one: "残り{{count}}ショットを撮影",
      estimateEpisode_other: "残り{{count}}ショットを撮影",
      estimateEpisodeProvisional:
        "{{shots}}ショットで約{{credits}}クレジット。最終価格は開始時に決まります。",
      imagesStarted: "絵コンテを描画しています。",
      mixByStar: "スター付きショットを高画質で撮影",
      shootStarted: "撮影を開始しました。",
    },
    errors: {
      busy: "すでに生成が進行中です",
      needBoardImage: "撮影の前にこのショットの絵コンテを描いてください。",
      realfaceBody:
        "このショットには実在の人物の顔が含まれ、この動画エンジンでは撮影できません。HDエンジンを選んで再試行してください。",
    },
    gallery: {
      draw: "絵コンテを描く",
      drawPlaceholder: "任意：この絵コンテに何を描きますか？",
      drawStarted: "絵コンテを描画しています。",
      drawTitle: "このショットを描く",
      lockedByVideo: "このショットは撮影済みのため、絵コンテを描き直せません。",
      redraw: "絵コンテを描き直す",
      redrawPlaceholder: "任意：何を変えますか？",
      redrawStarted: "絵コンテを描き直しています。",
      redrawTitle: "このショットを描き直す",
    },
    player: {
      generateVideo: "このショットを撮影",
      regenerateVideo: "このショットを撮り直す",
    },
    reader: {
      applyConfirmBody:
        "編集を反映するとこのエピソードの絵コンテが書き直され、絵コンテと動画は作り直しになります。",
      applyConfirmTitle: "編集を反映しますか？",
      applyCta_one: "反映する · {{count}} クレジット",
      applyCta_other: "反映する · {{count}} クレジット",
      applyDirty: "編集した脚本は保存済みですが、まだ反映されていません。",
      applyStarted: "編集を反映しています…",
      discard: "前のバージョンに戻す",
      discarded: "前のバージョンに戻しました。",
      editEmpty: "脚本を空にはできません。",
      editSave: "脚本を保存",
      editSaved: "保存しました",
      editTitle: "脚本を編集",
      oldVersion: "前のバージョン",
      rewrite: "AIで書き直す",
      rewriteChipConflict: "対立を際立たせる",
      rewriteChipHappyEnd: "ハッピーエンドにする",
      rewriteChipTighter: "もっとテンポよく",
      rewriteForceBody:
        "このエピソードには絵コンテや動画があります。脚本を書き直すと置き換わるので、残したいものは先に保存してください。",
      rewriteForceTitle: "書き直して素材を置き換えますか？",
      rewritePlaceholder: "AIにどう変えてほしいですか？（任意）",
    },
    transition: {
      cut: "カット",
      dissolve: "ディゾルブ",
      fade: "フェード",
    },
    versions: {
      empty: "まだバージョンがありません。",
      sourceAi: "AI生成",
      sourceManual: "手動",
      sourceUpload: "アップロード",
    },
    workflow: {
      autoLeave: "このウィンドウを閉じても、作業はクラウドで続きます。",
      budgetDue: "今回の消費",
      budgetFree: "無料",
      budgetNextStep: "次へ · {{step}}",
      ctaImagesNoPrice: "すべての絵コンテを描く",
      ctaVideosNoPrice: "すべてのショットを撮影",
      reason_assemble: "全ショットの撮影が完了しました。次のタブで完成版を作成できます。",
      reason_choice_direction: "絵コンテの準備ができました。確認してから撮影しましょう。",
      reason_credits: "残高がこの見積もりに足りません。",
      reason_image_review_anchor: "絵コンテは各ショットの土台です。先に描いてから撮影します。",
      storyboardReviewTitle: "絵コンテを描く",
    },
    workshop: {
      starShot: "スターを付ける",
      unstarShot: "スターを外す",
      upgradeHD: "HD絵コンテ",
      uploadMine: "自分の画像を使う",
      uploadedBadge: "アップロード済み",
    },
  },
} satisfies PackTexts;
