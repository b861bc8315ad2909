import type { DesktopTexts } from "../../texts";

// The desktop updater's notice, settings block and sidebar entry.
export default {
  desktop: {
    updater: {
      sidebarCheck: "更新を確認",
      sidebarAvailable: "新バージョン",
      sidebarDownloadPage: "最新版を入手",
      title: "デスクトップのアップデート",
      available: "Sorvanta {{version}} が利用可能です",
      currentVersion: "インストール済みのバージョン：{{version}}",
      current: "最新バージョンをご利用中です。",
      check: "アップデートを確認",
      checking: "更新を確認中…",
      view: "アップデートを表示",
      download: "アップデートをダウンロード",
      downloading: "アップデートをダウンロードしています…",
      retrying: "接続が中断されました。再試行しています…",
      verifying: "アップデートを検証しています…",
      downloaded: "署名を確認しました。アップデートの準備ができました。",
      restart: "再起動してインストール",
      restarting: "再起動の準備をしています…",
      installing: "アップデートをインストールして再起動しています…",
      later: "後で",
      close: "閉じる",
      retry: "再試行",
      progress: "{{downloaded}} / {{total}} MB",
      progressUnknown: "{{downloaded}} MB ダウンロード済み",
      speedMB: "{{speed}} MB/s",
      speedKB: "{{speed}} KB/s",
      remaining: "残り約 {{time}}",
      estimating: "ダウンロード速度を計算しています…",
      failed: "アップデートを確認またはダウンロードできませんでした。もう一度お試しください。",
      signatureFailed: "アップデートの署名を検証できなかったため、インストールを中止しました。",
      installFailed:
        "アップデートをインストールできませんでした。もう一度試すか、ウェブサイトからダウンロードしてください。",
      restartBlocked: "再起動する前に、現在の操作を終えて作業を保存してください。",
      notConfigured:
        "このビルドではアプリ内アップデートを利用できません。ウェブサイトから最新版をダウンロードしてください。",
      unsupported:
        "このインストールではアプリ内アップデートを利用できません。ウェブサイトからダウンロードしてください。",
      preview: "アップデートの確認はインストール版のデスクトップアプリで利用できます。",
      downloadPage: "ダウンロードページを開く",
    },
  },
} satisfies DesktopTexts;
