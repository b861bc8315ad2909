import type { DesktopTexts } from "../../texts";

// The shell's navigation, project rail, palette, status-line messages and its stand-ins for
// screens that a version does not have yet.
export default {
  desktop: {
    nav: {
      commands: "コマンド",
      account: "アカウントと設定",
    },
    rail: {
      workspace: "ワークスペース",
      find: "何でも検索",
      cloudConnected: "クラウドに接続済み",
      cloudSynced_one: "{{count}} 件のクラウド作品を同期しました。",
      cloudSynced_other: "{{count}} 件のクラウド作品を同期しました。",
      localPreview: "ローカルの下書き",
      cloudAfterSignIn: "サインインするとクラウドの作品を同期できます。",
    },
    palette: {
      label: "コマンドパレット",
      placeholder: "作品やコマンドへ移動…",
      none: "一致する作品やコマンドはありません。",
      action: "操作",
      navigate: "移動",
      settings: "設定",
      production: "作品",
      open: "開く",
      toggle: "表示／非表示",
    },
    toast: {
      connected_one: "安全に接続しました · クラウド作品：{{count}} 件。",
      connected_other: "安全に接続しました · クラウド作品：{{count}} 件。",
      disconnected: "サインアウトしました。ローカルの下書きは引き続き使えます。",
      draft: "このコンピューターに下書きを作成しました。クレジットは消費していません。",
    },
    library: {
      allWork: "すべての作品",
    },
    studio: {
      preview: "プレビュー",
    },
    studioEmpty: {
      states: {
        cloudReadFailed: {
          body: "最後に取得したチャプターを表示しています。詳細を更新してみてください。",
        },
        localDraft: {
          body: "サインイン済みです。この下書きはまだクラウドに送信されていないため、生成できません。",
        },
      },
    },
    accountDeletion: {
      scheduledNotice: "Sorvanta の削除を予約しました。ほかの Veltrop 製品には影響しません。",
    },
    crash: {
      title: "Sorvanta Studio で問題が発生しました",
      body: "ウィンドウを再読み込みしてください。問題が続く場合は、空のワークスペースからやり直してください。",
      reload: "再読み込み",
      reset: "空のワークスペースから始める",
    },
  },
} satisfies DesktopTexts;
