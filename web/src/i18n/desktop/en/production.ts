import type { DesktopTexts } from "../../texts";

// The production sheet, the shot editor and their exports.
export default {
  desktop: {
    feedback: {
      editShot: "Redraw shot {{number}}…",
      editShotHint: "Open this shot in the shot editor",
      rewriteBody:
        "The AI rewrites this episode's script from your instruction. You can restore the previous version afterwards.",
      rewriteTitle: "Rewrite this episode?",
    },
    production: {
      assemblyOptions: "Assembly options",
      backgroundMusic: "Background music",
      balance: "Balance",
      confirmCredits_one: "Confirm · {{count}} credit",
      confirmCredits_other: "Confirm · {{count}} credits",
      filmedEditLocked: "This shot is filmed: its direction and dialogue are locked.",
      manualEditFree: "Editing by hand is free; applying the edits is charged.",
      mediaComplete: "Every frame and shot is done",
      finalCutNotReady: "Not ready for the final cut yet",
      mediaGateOtherScripts:
        "Other episodes' scripts are still being written. Media can start once they are done.",
      mediaGateScriptRunning:
        "This episode's script is being written. Media can start once it is ready.",
      mediaGateUnavailable: "Media cannot be made for this project right now.",
      narrationCards: "Narration cards",
      quoteSummary: "{{shots}} · {{credits}}, priced by the server.",
      revertWarning:
        "The current script is replaced by the previous version, and this episode's frames and videos are made again.",
      saveBeforeRewriteAssembled: "Save the final cut",
      saveBeforeRewriteFailed: "The file could not be saved. Nothing was changed.",
      saveBeforeRewriteOptional: "Saving is optional and does not start the rewrite.",
      saveBeforeRewriteSaved: "Saved to your computer.",
      saveBeforeRewriteSaving: "Saving…",
      saveBeforeRewriteShot: "Save shot {{number}}",
      saveBeforeRewriteTitle: "Keep your videos first?",
      saveBeforeRewriteWarning: "The rewrite replaces this episode's videos.",
      starredCount_one: "{{count}} starred",
      starredCount_other: "{{count}} starred",
      stepFilming: "Filming",
      stepFinalCut: "Final cut",
      stepFrames: "Frames",
      tabProduction: "Production",
      transition: "Transition",
    },
    productionStatus: {
      accepted: "Request accepted. Following its progress…",
      applyRolledBack: "Applying your edits did not complete. Your script is unchanged.",
      checkStatus: "Check status",
      lastRewriteRolledBack: "The last rewrite did not complete, so the script was kept as it was.",
      loadLatest: "Load latest script",
      newScriptAvailable: "A newer script arrived while you were editing. Your draft is kept.",
      operationFailed: "The request did not complete. Check the episode and try again.",
      refreshFailed: "The latest status could not be read.",
      requestUnknown:
        "The submission result is unknown. Checking status before allowing another submission…",
      requestUnsettled:
        "The service never showed this request at work. Check the episode before you try again.",
      rewriteRolledBack: "The rewrite did not complete. Your script is unchanged.",
      scriptDone: "Script ready.",
      scriptFailed: "This episode's script failed. Rewrite it to try again.",
      scriptMissing: "This episode has no script yet.",
      statusFailed: "The episode could not be read.",
    },
    shotEditor: {
      addLine: "Add line",
      direction: "Direction",
      lineText: "Line {{n}}",
      play: "Play shot",
      removeLine: "Remove line {{n}}",
      tabEdit: "Edit",
      tabVersions: "Versions",
    },
    works: {
      assemblyHint: "Every shot is filmed. Assemble them into the episode.",
      exportPdf: "Export script PDF",
      exportVideo: "Export video",
      savedIn: "Saved “{{file}}” in {{folder}}",
    },
  },
} satisfies DesktopTexts;
