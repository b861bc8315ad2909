import type { DesktopTexts } from "../../texts";

// Creating a drama: adaptation notes, the budget confirmation, local drafts and episode numbers.
export default {
  desktop: {
    novelImport: {
      requirementsHelp_one: "請勿在此貼上原文。改編說明可以留空，且不得超過 {{count}} 個字元。",
      requirementsHelp_other: "請勿在此貼上原文。改編說明可以留空，且不得超過 {{count}} 個字元。",
      requirementsTooLong_one:
        "這些說明超過了 {{count}} 個字元。你的文字已保留。如果這是原文，請另存為 .txt 後使用「選擇檔案」。",
      requirementsTooLong_other:
        "這些說明超過了 {{count}} 個字元。你的文字已保留。如果這是原文，請另存為 .txt 後使用「選擇檔案」。",
      missingSource: "選擇一個 .txt、.md 或 .docx 檔案進行改編，然後把章節分配到各集。",
      signedOutHint: "登入後即可匯入文件。在此之前，你的說明會儲存為本機草稿。",
    },
    episodeBudget: {
      currentCharge: "目前扣點",
      laterCharge_one: "後續階段：約 {{count}} 點，在每個階段開始時扣除。",
      laterCharge_other: "後續階段：約 {{count}} 點，在每個階段開始時扣除。",
      balance_one: "可用 {{count}} 點",
      balance_other: "可用 {{count}} 點",
      balanceUnknown: "無法重新整理你的餘額。任何扣點前都會再次核對。",
      estimateUnavailable: "暫時無法估算整集費用。你可以繼續；後續階段按各自報價計費。",
      formChanged: "你的故事或設定已變更。請查看更新後的預算，然後重試。",
      confirmTitle: "確認建立",
      autoReady: "確認後，每個階段都會自動進行，直到這一集完成。",
      stepReady: "確認後將先寫大綱；之後的每個階段都由你核准。",
    },
    creation: {
      localDraft: "先儲存在本機。尚未生成，也未扣除點數。",
      createDraft: "建立草稿",
    },
    common: {
      back: "返回",
    },
  },
} satisfies DesktopTexts;
