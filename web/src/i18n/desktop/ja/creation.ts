import type { DesktopTexts } from "../../texts";

// Creating a drama: adaptation notes, the budget confirmation, local drafts and episode numbers.
export default {
  desktop: {
    novelImport: {
      requirementsHelp_one:
        "ここに原文を貼り付けないでください。脚色メモは空欄でもかまいません。{{count}} 文字以内にしてください。",
      requirementsHelp_other:
        "ここに原文を貼り付けないでください。脚色メモは空欄でもかまいません。{{count}} 文字以内にしてください。",
      requirementsTooLong_one:
        "このメモは {{count}} 文字を超えています。テキストはそのまま残しています。原文の場合は .txt で保存し、「ファイルを選ぶ」を使ってください。",
      requirementsTooLong_other:
        "このメモは {{count}} 文字を超えています。テキストはそのまま残しています。原文の場合は .txt で保存し、「ファイルを選ぶ」を使ってください。",
      missingSource: "脚色する .txt、.md、.docx ファイルを選び、章をエピソードに割り当てます。",
      signedOutHint:
        "ドキュメントを読み込むにはサインインしてください。それまではメモがローカルの下書きになります。",
    },
    episodeBudget: {
      currentCharge: "今回の請求",
      laterCharge_one: "以降の段階：約 {{count}} クレジット。各段階の開始時に課金されます。",
      laterCharge_other: "以降の段階：約 {{count}} クレジット。各段階の開始時に課金されます。",
      balance_one: "利用可能 {{count}} クレジット",
      balance_other: "利用可能 {{count}} クレジット",
      balanceUnknown: "残高を更新できませんでした。課金の前に必ず確認されます。",
      estimateUnavailable:
        "1話全体の見積もりを取得できません。このまま続けられます。以降の段階はそれぞれの見積もり額で課金されます。",
      formChanged:
        "物語または設定が変更されました。更新された予算を確認して、もう一度お試しください。",
      confirmTitle: "この作成を確定",
      autoReady: "確定すると、エピソードが完成するまで各段階が自動で進みます。",
      stepReady: "確定するとまずアウトラインを作成します。以降の各段階はあなたが承認します。",
    },
    creation: {
      localDraft: "まずローカルに保存します。生成もクレジットの消費もまだありません。",
      createDraft: "下書きを作成",
    },
    common: {
      back: "戻る",
    },
  },
} satisfies DesktopTexts;
