import type { PackTexts } from "../namespaces";

// The academy: the learning path, the lessons and the prompt lab.
export default {
  academy: {
    eyebrow: "Sorvanta Academy",
    entryTitle: "AI Short Drama Academy",
    entrySubtitle: "Learn to direct short AI dramas, one lesson at a time.",
    progress: "{{done}} of {{total}} lessons completed",
    lessons: "Learning path",
    minutes: "{{n}} min",
    contentVersion: "Curriculum {{version}}",
    outcome: "What you will make",
    checklist: "Director's checklist",
    practice: "Practice",
    openLab: "Practice in Prompt Lab",
    loadError: "The lesson room could not load.",
    retry: "Try again",
    markComplete: "Mark lesson complete",
    completed: "Completed",
    progressError: "That didn't save. Tap again.",
    seconds: "{{n}}s",
    level: {
      foundation: "Foundation",
      craft: "Craft",
    },
    lab: {
      title: "Prompt Lab",
      signInForQuota: "Sign in to view your quota",
      membersOnly: "Plus / Pro member feature",
      quota: "{{remaining}} of {{limit}} generations left this month",
      ideaLabel: "Your scene idea",
      ideaPlaceholder: "Describe one moment: who is there, where, and what changes.",
      duration: "Length",
      ratio: "Frame",
      signIn: "Sign in to continue",
      upgrade: "Unlock with Plus",
      generate: "Build production prompt",
      generating: "Directing your shot plan…",
      generateError:
        "The coach could not finish this pass. Your quota was not used—please try again.",
      generateUnknown:
        "The connection was lost before the coach answered, so this pass may still have run and used your quota. Check your quota before you try again.",
      result: "Your shot plan",
      editablePrompt: "Editable prompt",
      shotPlan: "Shot plan",
      camera: "Camera",
      action: "Action",
      audio: "Sound",
      productionPrompt: "Production prompt",
      copied: "Copied",
      cardTitle: "Your director's prompt appears here",
      cardSubtitle:
        "Write a scene idea, pick a length and a frame, and the coach turns it into shots.",
      useInClip: "Use in Quick Clip",
    },
  },
} satisfies PackTexts;
