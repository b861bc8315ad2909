import type { DesktopTexts } from "../../texts";

// Creating a drama: adaptation notes, the budget confirmation, local drafts and episode numbers.
export default {
  desktop: {
    novelImport: {
      requirementsHelp_one: "请勿在此粘贴原文。改编说明可以留空，且不得超过 {{count}} 个字符。",
      requirementsHelp_other: "请勿在此粘贴原文。改编说明可以留空，且不得超过 {{count}} 个字符。",
      requirementsTooLong_one:
        "这些说明超过了 {{count}} 个字符。你的文字已保留。如果这是原文，请另存为 .txt 后使用“选择文件”。",
      requirementsTooLong_other:
        "这些说明超过了 {{count}} 个字符。你的文字已保留。如果这是原文，请另存为 .txt 后使用“选择文件”。",
      missingSource: "选择一个 .txt、.md 或 .docx 文件进行改编，然后把章节分配到各集。",
      signedOutHint: "登录后即可导入文档。在此之前，你的说明会保存为本地草稿。",
    },
    episodeBudget: {
      currentCharge: "当前扣费",
      laterCharge_one: "后续阶段：约 {{count}} 积分，在每个阶段开始时扣除。",
      laterCharge_other: "后续阶段：约 {{count}} 积分，在每个阶段开始时扣除。",
      balance_one: "可用 {{count}} 积分",
      balance_other: "可用 {{count}} 积分",
      balanceUnknown: "无法刷新你的余额。任何扣费前都会再次核对。",
      estimateUnavailable: "暂时无法估算整集费用。你可以继续；后续阶段按各自报价计费。",
      formChanged: "你的故事或设置已更改。请查看更新后的预算，然后重试。",
      confirmTitle: "确认创建",
      autoReady: "确认后，每个阶段都会自动进行，直到这一集完成。",
      stepReady: "确认后将先写大纲；之后的每个阶段都由你批准。",
    },
    creation: {
      localDraft: "先保存在本地。尚未生成，也未扣除积分。",
      createDraft: "创建草稿",
    },
    common: {
      back: "返回",
    },
  },
} satisfies DesktopTexts;
