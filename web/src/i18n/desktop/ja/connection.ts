import type { DesktopTexts } from "../../texts";

// The connection sheet: sign-in picker, code fields and the language setting.
export default {
  desktop: {
    account: {
      kicker: "Sorvanta アカウント",
      title: "アカウントと設定",
      localTitle: "Sorvanta にサインイン",
      localDesc: "Apple、メール、または中国本土の電話番号で続行します。",
      localDescWithoutPhone: "Apple またはメールで続行します。",
      appleAction: "Apple でサインイン",
      emailMethod: "メール",
      emailRegion: "全世界",
      phoneMethod: "電話",
      email: "メールアドレス",
      phone: "中国本土の電話番号",
      emailPlaceholder: "namae@example.jp",
      phonePlaceholder: "11 桁の番号",
      code: "確認コード",
      codePlaceholder: "コードを入力",
      sentEmail: "コードを送信しました。受信トレイを確認して上に入力してください。",
      sentPhone: "SMS でコードを送信しました。上に入力してください。",
      oneCodeEmail: "1 つのコードでサインインまたはアカウント作成ができます。",
      mainlandOnly: "SMS 認証は現在中国本土（+86）のみ対応しています。",
      language: "言語",
      languageDesc: "インターフェースとサーバーのメッセージにこの言語を使います。",
      channelDevelopment: "開発版",
      channelDirect: "直販版",
      invalidEmail: "有効なメールアドレスを入力してください。",
      invalidPhone: "有効な 11 桁の中国本土の電話番号を入力してください。",
      missingCode: "続行するには確認コードを入力してください。",
      sendFailed: "確認コードを送信できませんでした。",
      signInFailed: "Sorvanta にサインインできませんでした。",
      appleExpired:
        "Apple でのサインインが完了する前に期限切れになりました。もう一度お試しください。",
      appleRejected: "Apple がサインインを受け付けませんでした。",
      appleUnavailable:
        "このビルドでは Apple でサインインを利用できません。Apple デベロッパ署名を確認してから再試行してください。",
      systemKeyring: "システムのキーリング",
    },
    authPicker: {
      or: "または",
      webBrowser: "安全なブラウザ",
      nativeMac: "ネイティブ macOS",
    },
  },
} satisfies DesktopTexts;
