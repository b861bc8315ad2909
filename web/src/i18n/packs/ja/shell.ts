import type { PackTexts } from "../namespaces";

// The shell's navigation, creation paths, AI-consent question and shared labels.
export default {
  drama: {
    tabs: {
      create: "作成",
      works: "作品",
    },
    cast: {
      title: "マイキャスト",
    },
    works: {
      dramaKind: "ドラマ",
      clipKind: "クイッククリップ",
      collectionKind: "コレクション",
    },
    home: {
      creationEyebrow: "撮り方を選ぶ",
      creationHint: "仕上がりとコントロールで選ぶ",
      clipTag: "ここから始める",
      ctaClip: "クリップを 1 本撮る",
      ctaClipSub: "プロンプトや写真 1 枚から短い動画を作ります",
      stepTag: "フルコントロール",
      ctaDirector: "ディレクターモード",
      ctaDirectorSub: "脚本 → 絵コンテ → 動画",
      ctaDrama: "ドラマを丸ごと作る",
      ctaDramaSub: "ジャンルと主役を選べば、各話の脚本と撮影はおまかせ",
    },
    gallery: {
      statusReview: "レビュー待ち",
      statusCompleted: "完成",
      filterOngoing: "制作中",
    },
    series: {
      draft: "下書き",
    },
    common: {
      netRetry: "ネットワークが不安定です。もう一度お試しください。",
      generating: "生成中",
      subtitles: "字幕",
      muteOn: "ミュート中",
      muteOff: "サウンド",
      delete: "削除",
      cancel: "キャンセル",
    },
    aiConsent: {
      title: "AI 生成について",
      intro:
        "Sorvanta は AI モデルを使い、アイデア・脚本・写真から脚本、映像、音声、動画を作ります。",
      dataText:
        "入力やアップロードした内容は、作品を作るためだけに AI サービス提供者へ送信されます。",
      guard1: "あなたのコンテンツが公開モデルの学習に使われることはありません。",
      guard2: "プロジェクトやアップロードはいつでも削除できます。",
      guard3: "生成されたコンテンツは、利用規約の範囲内であなたのものです。",
      decline: "今はしない",
      agree: "同意して続ける",
    },
  },
  showcase: {
    tab: "ショーケース",
  },
  academy: {
    navigationTitle: "アカデミー",
  },
  mine: {
    menu: {
      agreement: "利用規約",
      privacy: "プライバシー",
      feedback: "ヘルプ",
      settings: "設定",
    },
  },
  common: {
    normal: {
      unknownError: "問題が発生しました",
      loading: "読み込み中...",
    },
  },
} satisfies PackTexts;
