import type { DesktopTexts } from "../../texts";

// The works library: its heading, filters, clip history, empty states and exports.
export default {
  desktop: {
    works: {
      create: "新しい作品",
      saveLocal: "ローカルに保存",
      clipsSignInTitle: "サインインしてクリップを表示",
      clipsSignInBody: "クイッククリップはアカウントに保存され、どのパソコンからでも見られます。",
      empty: "次の物語はここから始まります",
      emptyBody:
        "ドラマを始めるか、クイッククリップを撮りましょう。作ったものはすべてここに残ります。",
      moreActions: "作品の操作",
      noExports: "書き出せるファイルはまだありません。",
      exportNotReady:
        "このファイルはまだ準備ができていません。更新してからもう一度お試しください。",
      collectionsError: "コレクションを読み込めませんでした。更新してみてください。",
      refresh: "更新",
      typeFilter: "作品の種類",
      statusFilter: "制作状況",
    },
    quickClipHistory: {
      historyError:
        "クイッククリップの履歴を読み込めませんでした。もう一度お試しになり、タスクをご確認ください。",
      olderError: "以前の記録を読み込めませんでした。もう一度お試しください。",
      loadMore: "以前の記録を読み込む",
      loadingMore: "以前の記録を読み込み中…",
      taskError: "このタスクを更新できませんでした。最後に確認した状態を表示しています。",
    },
  },
} satisfies DesktopTexts;
