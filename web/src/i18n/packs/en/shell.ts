import type { PackTexts } from "../namespaces";

// The shell's navigation, creation paths, AI-consent question and shared labels.
export default {
  drama: {
    tabs: {
      create: "Create",
      works: "Works",
    },
    cast: {
      title: "My Cast",
    },
    works: {
      dramaKind: "Dramas",
      clipKind: "Quick clips",
      collectionKind: "Collections",
    },
    home: {
      creationEyebrow: "Choose how to shoot",
      creationHint: "By output and control",
      clipTag: "START HERE",
      ctaClip: "Shoot one clip",
      ctaClipSub: "One prompt or photo becomes a short video",
      stepTag: "FULL CONTROL",
      ctaDirector: "Director mode",
      ctaDirectorSub: "Script → storyboard → video",
      ctaDrama: "Make a full drama",
      ctaDramaSub: "Pick a genre and a lead; we write and shoot the episodes",
    },
    gallery: {
      statusReview: "In review",
      statusCompleted: "Completed",
      filterOngoing: "In production",
    },
    series: {
      draft: "Draft",
    },
    common: {
      netRetry: "Network hiccup — please try again.",
      generating: "Generating",
      subtitles: "Subtitles",
      muteOn: "Muted",
      muteOff: "Sound",
      delete: "Delete",
      cancel: "Cancel",
    },
    aiConsent: {
      title: "About AI Generation",
      intro:
        "Sorvanta uses AI models to turn your ideas, scripts and photos into scripts, images, voices and video.",
      dataText:
        "What you enter and upload is sent to our AI service providers only to create your content.",
      guard1: "Your content is never used to train public models.",
      guard2: "You can delete your projects and uploads at any time.",
      guard3: "Generated content belongs to you, within our terms of service.",
      decline: "Not now",
      agree: "Agree & Continue",
    },
  },
  showcase: {
    tab: "Showcase",
  },
  academy: {
    navigationTitle: "Academy",
  },
  mine: {
    menu: {
      agreement: "Terms",
      privacy: "Privacy",
      feedback: "Help",
      settings: "Settings",
    },
  },
  common: {
    normal: {
      unknownError: "Something went wrong",
      loading: "Loading...",
    },
  },
} satisfies PackTexts;
