import type { DesktopTexts } from "../../texts";

// The account centre's own texts: the membership panel, web billing, sign-out and deletion.
export default {
  desktop: {
    account: {
      version: "{{name}} {{version}} · {{platform}}",
      clearFailed: "セッションを消去できませんでした。",
    },
    common: {
      disconnect: "サインアウト",
    },
    store: {
      title: "メンバーシップとクレジット",
      websiteBadge: "Sorvanta ウェブ",
      directDesc: "直販版では、メンバーシップとクレジットを Sorvanta のウェブサイトで管理します。",
      manageWeb: "ウェブで管理",
      shared: "メンバーシップ、プロジェクト、クレジットはモバイルとウェブで共有されます。",
      appStoreBadge: "アプリ内ストア",
      appStoreDesc:
        "安全なアプリ内決済で登録やクレジットの追加ができます。価格はストアが現地通貨で表示します。",
      restore: "購入を復元",
      restoring: "復元中…",
      loading: "アプリ内ストアの商品を読み込み中",
      subscriptions: "メンバーシップ",
      credits: "クレジットパック",
      perMonth: "/ 月",
      buy: "購入",
      buying: "処理中…",
      active: "利用中",
      points_one: "{{count}} クレジット",
      points_other: "{{count}} クレジット",
      purchaseSuccess: "購入を確認しました。アカウントが更新されました。",
      restoreSuccess_one: "{{count}} 件の登録を復元しました。",
      restoreSuccess_other: "{{count}} 件の登録を復元しました。",
      restoreNone: "復元できる登録は見つかりませんでした。",
      deferred: "この購入は承認待ちです。",
      unavailable: "このコンピューターではアプリ内購入を利用できません。",
      verificationPending:
        "ストアで支払いが完了している可能性がありますが、付与はまだ完了していません。メンバーシップは「購入を復元」を、クレジットは同じパックをもう一度お試しください。",
      catalogFailed: "アプリ内ストアから商品を読み込めませんでした。",
      purchaseFailed: "購入は完了しませんでした。料金は請求されていません。",
      restoreFailed: "購入を復元できませんでした。",
      retry: "再試行",
      secure: "支払いはストアが処理します。Sorvanta は付与を確認してから取引を完了します。",
    },
    storeWeb: {
      opening: "ウェブのアカウント管理を開いています…",
      manualHint:
        "ウェブサイトはデスクトップのセッションなしで開きます。そこでサインインしてメンバーシップやクレジットを管理してください。",
      manualAction: "ウェブサイトでサインインしてチャージ",
      authRequired: "ウェブのアカウント管理を開く前にサインインしてください。",
      authExpired: "サインインを確認できませんでした。もう一度サインインしてお試しください。",
      network:
        "ウェブのアカウント管理に接続できませんでした。接続を確認してもう一度お試しください。",
      browserFailed:
        "ブラウザーを開けませんでした。既定のブラウザーを確認してもう一度お試しください。",
      untrustedLink:
        "ウェブサイトのリンクを確認できませんでした。アプリを更新するか、サポートにお問い合わせください。",
      unavailable: "ウェブのアカウント管理は現在利用できません。しばらくしてからお試しください。",
    },
    accountDeletion: {
      action: "Sorvanta アカウントを削除",
      title: "Sorvanta アカウントを削除する",
      description:
        "影響するのは Sorvanta だけです。共通の Veltrop サインインとほかの製品のアカウントはそのまま使えます。7 日以内なら取り消せます。その後は Sorvanta を利用できなくなり、Sorvanta アカウントは論理削除された記録としてのみ残ります。",
      subscriptionNotice:
        "有効なサブスクリプションは自動ではキャンセルされません。登録したストアや決済サービスで管理してください。",
      typeToConfirm: "削除を予約するには {{token}} と入力してください。",
      invalidConfirmation: "続けるには {{token}} と正確に入力してください。",
      keepAccount: "Sorvanta を残す",
      scheduleAction: "削除を予約",
      pendingTitle: "Sorvanta の削除を予約済み",
      pendingDescription: "{{date}} に実行されます。それまでは取り消せます。",
      cancelDeletion: "削除を取り消す",
      cancelledNotice: "Sorvanta の削除を取り消しました。",
      error: "Sorvanta アカウントの削除状態を更新できませんでした。",
    },
  },
} satisfies DesktopTexts;
