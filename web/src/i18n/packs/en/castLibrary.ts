import type { PackTexts } from "../namespaces";

// The cast library: My Cast, its character editor, redraws, restyles and deletes.
export default {
  drama: {
    cast: {
      intro: "Reusable characters you can cast into any drama or clip.",
      newCharacter: "New character",
      card: {
        drawing: "Sketching…",
        failed: "Draw failed · refunded",
        menu: "Options for {{name}}",
      },
      library: {
        kicker: "Character continuity",
        emptyTitle: "Your cast is empty",
        emptyBody: "Create a character once and cast them in every drama and clip.",
        open: "Edit {{name}}",
        renameNote:
          "This only changes the name shown in your cast. Existing episodes stay unchanged.",
        kindLabel: "Kind",
      },
      create: {
        submitManual: "Create character",
      },
      redraw: {
        action: "Redraw portrait",
        title: "Redraw this portrait?",
        proUnlimited: "Pro · unlimited redraws",
        freeLeft_one: "{{count}} free redraw left",
        freeLeft_other: "{{count}} free redraws left",
        proOnlyBody:
          "You've used both free redraws. Upgrade to Pro for unlimited redraws — keep polishing the portrait until it's just right.",
        failed: "Couldn't start the redraw, please try again",
      },
      restyle: {
        canonical: "Current portrait",
        styleLabel: "Art style",
        generate: "Generate style",
        proOnly: "Pro only",
        proHint:
          "Restyling into new art styles is a Pro feature. Upgrade to give your cast a look for every story.",
        subtitle: "Generate a new art-style version of {{name}} — same identity, new look.",
        failed: "Couldn't generate, please try again",
        title: "Generate a new style?",
      },
      delete: {
        title: "Delete this character?",
        body: "{{name}} leaves your cast. Dramas already made with them stay as they are.",
        failed: "Couldn't delete the character, please try again",
      },
      entry: {
        fromGenerated: "Pick from generated",
        createNew: "Create from scratch",
      },
      pick: {
        add: "Add {{name}}",
        failed: "Couldn't add this character, please try again",
        errorBody: "Couldn't load the generated characters",
      },
      appearances: {
        castNew: "Cast in a new drama",
      },
    },
    series: {
      summaryEp_one: "{{count}} episode",
      summaryEp_other: "{{count}} episodes",
      summaryProj_one: "{{count}} series",
      summaryProj_other: "{{count}} series",
      epNo: "EP {{n}}",
      ready: "Ready",
      generating: "Generating",
      failed: "Failed",
      emptyProjTitle: "Not cast in a drama yet",
      emptyProjBody: "Cast {{name}} in a new drama to see it here.",
      loadFailed: "Couldn't load this series",
      untitled: "Untitled",
    },
  },
} satisfies PackTexts;
