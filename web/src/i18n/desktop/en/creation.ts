import type { DesktopTexts } from "../../texts";

// Creating a drama: adaptation notes, the budget confirmation, local drafts and episode numbers.
export default {
  desktop: {
    novelImport: {
      requirementsHelp_one:
        "Do not paste the original text here. Adaptation notes can be left blank and must stay within {{count}} character.",
      requirementsHelp_other:
        "Do not paste the original text here. Adaptation notes can be left blank and must stay within {{count}} characters.",
      requirementsTooLong_one:
        "These notes exceed {{count}} character. Your text has been kept. If this is the original, save it as .txt and use Choose file.",
      requirementsTooLong_other:
        "These notes exceed {{count}} characters. Your text has been kept. If this is the original, save it as .txt and use Choose file.",
      missingSource:
        "Choose a .txt, .md or .docx file to adapt, then map its chapters to episodes.",
      signedOutHint: "Sign in to import a document. Until then, your notes become a local draft.",
    },
    episodeBudget: {
      currentCharge: "Charged now",
      laterCharge_one: "Later stages: about {{count}} credit, charged as each stage starts.",
      laterCharge_other: "Later stages: about {{count}} credits, charged as each stage starts.",
      balance_one: "{{count}} credit available",
      balance_other: "{{count}} credits available",
      balanceUnknown: "Your balance could not be refreshed. It will be checked before any charge.",
      estimateUnavailable:
        "The full-episode estimate is unavailable. You can continue; later stages use their quoted prices.",
      formChanged: "Your story or settings changed. Review the updated budget and try again.",
      confirmTitle: "Confirm this creation",
      autoReady: "Once you confirm, every stage runs on its own until the episode is finished.",
      stepReady: "Once you confirm, the outline is written; you approve each later stage.",
    },
    creation: {
      localDraft: "Saved locally first. No generation or credits yet.",
      createDraft: "Create draft",
    },
    common: {
      back: "Back",
    },
  },
} satisfies DesktopTexts;
