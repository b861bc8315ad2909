import type { PackTexts } from "../namespaces";

// The production sheet and the shot editor: script, frames, filming, reshoots and the final cut.
export default {
  drama: {
    assemble: {
      confirm: {
        cta: "Assemble episode",
      },
      menuPlay: "Play final cut",
      menuProcessing: "Assembling the episode…",
      menuQueuing: "Queuing…",
      menuStart: "Ready for the final cut",
      queued: "Assembly queued — the final cut appears here when it is ready.",
    },
    blockRetake: {
      block: "Shots {{from}}–{{to}} · {{s}}s",
      blockSingle: "Shot {{n}} · {{s}}s",
      perShotAsk: "Reshoot shot by shot",
      perShotDescTag: "Each shot of this block is filmed again on its own.",
      retake_one: "Reshoot this block −{{count}} credit",
      retake_other: "Reshoot this block −{{count}} credits",
      retakeDescTag: "The shots of this block are filmed again in one pass.",
      title: "Reshoot a block",
    },
    clip: {
      realFaceTierSwitch: "Reshoot in HD, shot by shot",
    },
    common: {
      done: "Done",
      retry: "Retry",
      save: "Save",
    },
    episodeReview: {
      checkContinuity: "Check continuity",
      continuityIssue: "Ep {{n}} · {{issue}}",
      continuityOk: "No continuity issues found.",
      continuityTitle: "Continuity",
      estimateEpisode_one: "Film the remaining {{count}} shot",
      estimateEpisode_other: "Film the remaining {{count}} shots",
      estimateEpisodeProvisional:
        "About {{credits}} for {{shots}} — the final price is set when it starts.",
      imagesStarted: "Frames are being drawn.",
      mixByStar: "Film starred shots in higher quality",
      shootStarted: "Filming has started.",
    },
    errors: {
      busy: "A generation is already running",
      needBoardImage: "Draw this shot's frame before filming it.",
      realfaceBody:
        "This shot shows a real person's face, which this video engine cannot film. Choose an HD engine and try again.",
    },
    gallery: {
      draw: "Draw frame",
      drawPlaceholder: "Optional: what should this frame show?",
      drawStarted: "The frame is being drawn.",
      drawTitle: "Draw this shot",
      lockedByVideo: "This shot is already filmed, so its frame can no longer be redrawn.",
      redraw: "Redraw frame",
      redrawPlaceholder: "Optional: what should change?",
      redrawStarted: "The frame is being redrawn.",
      redrawTitle: "Redraw this shot",
    },
    player: {
      generateVideo: "Film this shot",
      regenerateVideo: "Refilm this shot",
    },
    reader: {
      applyConfirmBody:
        "Applying your edits rewrites this episode's storyboard. Its frames and videos will be made again.",
      applyConfirmTitle: "Apply your edits?",
      applyCta_one: "Make it count · {{count}} Credit",
      applyCta_other: "Make it count · {{count}} Credits",
      applyDirty: "Your edited script is saved but not applied yet.",
      applyStarted: "Applying your edits…",
      discard: "Restore previous version",
      discarded: "The previous version is back.",
      editEmpty: "The script cannot be empty.",
      editSave: "Save script",
      editSaved: "Saved",
      editTitle: "Edit the script",
      oldVersion: "Previous version",
      rewrite: "AI rewrite",
      rewriteChipConflict: "Sharpen the conflict",
      rewriteChipHappyEnd: "Give it a happy ending",
      rewriteChipTighter: "Make it tighter",
      rewriteForceBody:
        "This episode already has frames or videos. Rewriting the script replaces them; save anything you want to keep first.",
      rewriteForceTitle: "Rewrite and replace the media?",
      rewritePlaceholder: "How should the AI change this episode? (optional)",
    },
    transition: {
      cut: "Cut",
      dissolve: "Dissolve",
      fade: "Fade",
    },
    versions: {
      empty: "No versions yet.",
      sourceAi: "AI",
      sourceManual: "Edited",
      sourceUpload: "Uploaded",
    },
    workflow: {
      autoLeave: "You can close this window — the work goes on in the cloud.",
      budgetDue: "Due now",
      budgetFree: "Free",
      budgetNextStep: "Next · {{step}}",
      ctaImagesNoPrice: "Draw all frames",
      ctaVideosNoPrice: "Film all shots",
      reason_assemble: "Every shot is filmed. Assemble the final cut on the next tab.",
      reason_choice_direction: "Frames are ready. Review them, then film the shots.",
      reason_credits: "Your balance does not cover this estimate.",
      reason_image_review_anchor: "Frames anchor every shot. Draw them first, then film.",
      storyboardReviewTitle: "Draw the storyboard frames",
    },
    workshop: {
      starShot: "Star this shot",
      unstarShot: "Remove star",
      upgradeHD: "HD frame",
      uploadMine: "Use my own image",
      uploadedBadge: "Uploaded",
    },
  },
} satisfies PackTexts;
