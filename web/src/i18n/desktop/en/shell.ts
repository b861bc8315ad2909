import type { DesktopTexts } from "../../texts";

// The shell's navigation, project rail, palette, status-line messages and its stand-ins for
// screens that a version does not have yet.
export default {
  desktop: {
    nav: {
      commands: "Commands",
      account: "Account and settings",
    },
    rail: {
      workspace: "Workspace",
      find: "Find anything",
      cloudConnected: "Cloud connected",
      cloudSynced_one: "{{count}} cloud production synced.",
      cloudSynced_other: "{{count}} cloud productions synced.",
      localPreview: "Local drafts",
      cloudAfterSignIn: "Sign in to sync your cloud productions.",
    },
    palette: {
      label: "Command palette",
      placeholder: "Jump to a production or command…",
      none: "No matching production or command.",
      action: "Action",
      navigate: "Navigate",
      settings: "Settings",
      production: "Production",
      open: "Open",
      toggle: "Show or hide",
    },
    toast: {
      connected_one: "Connected securely · cloud productions found: {{count}}.",
      connected_other: "Connected securely · cloud productions found: {{count}}.",
      disconnected: "Signed out. Local drafts are still available.",
      draft: "Draft created on this computer. No credits were used.",
    },
    library: {
      allWork: "All work",
    },
    studio: {
      preview: "Preview",
    },
    studioEmpty: {
      states: {
        cloudReadFailed: {
          body: "The last known chapter is still shown. Try refreshing its details.",
        },
        localDraft: {
          body: "You are signed in. This saved draft has not been submitted to the cloud and cannot generate yet.",
        },
      },
    },
    accountDeletion: {
      scheduledNotice: "Sorvanta deletion scheduled. Your other Veltrop products are unchanged.",
    },
    crash: {
      title: "Sorvanta Studio hit a problem",
      body: "Reload the window. If the problem comes back, start again from an empty workspace.",
      reload: "Reload",
      reset: "Start from an empty workspace",
    },
  },
} satisfies DesktopTexts;
