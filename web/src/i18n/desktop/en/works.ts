import type { DesktopTexts } from "../../texts";

// The works library: its heading, filters, clip history, empty states and exports.
export default {
  desktop: {
    works: {
      create: "New work",
      saveLocal: "Save locally",
      clipsSignInTitle: "Sign in to see your clips",
      clipsSignInBody: "Your quick clips are kept with your account, on every computer you use.",
      empty: "Your next story starts here",
      emptyBody: "Start a drama or shoot a quick clip. Everything you make is kept here.",
      moreActions: "Work actions",
      noExports: "No files are ready to export yet.",
      exportNotReady: "This file is not ready yet. Refresh and try again.",
      collectionsError: "Collections could not be loaded. Try refreshing.",
      refresh: "Refresh",
      typeFilter: "Kind of work",
      statusFilter: "Production status",
    },
    quickClipHistory: {
      historyError: "Quick Clip history could not be loaded. Try again to check your tasks.",
      olderError: "Older records could not be loaded. Try again.",
      loadMore: "Load older records",
      loadingMore: "Loading older records…",
      taskError: "This task could not be refreshed. Its last known status is shown.",
    },
  },
} satisfies DesktopTexts;
