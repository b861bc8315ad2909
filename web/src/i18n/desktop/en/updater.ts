import type { DesktopTexts } from "../../texts";

// The desktop updater's notice, settings block and sidebar entry.
export default {
  desktop: {
    updater: {
      sidebarCheck: "Check for updates",
      sidebarAvailable: "New version",
      sidebarDownloadPage: "Download latest version",
      title: "Desktop updates",
      available: "Sorvanta {{version}} is available",
      currentVersion: "Installed version: {{version}}",
      current: "You have the latest version.",
      check: "Check for updates",
      checking: "Checking for updates…",
      view: "View update",
      download: "Download update",
      downloading: "Downloading update…",
      retrying: "Connection interrupted. Retrying…",
      verifying: "Verifying update…",
      downloaded: "Signature verified. The update is ready.",
      restart: "Restart and install",
      restarting: "Preparing to restart…",
      installing: "Installing update and restarting…",
      later: "Later",
      close: "Close",
      retry: "Try again",
      progress: "{{downloaded}} / {{total}} MB",
      progressUnknown: "{{downloaded}} MB downloaded",
      speedMB: "{{speed}} MB/s",
      speedKB: "{{speed}} KB/s",
      remaining: "About {{time}} remaining",
      estimating: "Estimating download speed…",
      failed: "The update could not be checked or downloaded. Try again.",
      signatureFailed: "The update signature could not be verified. Installation was blocked.",
      installFailed:
        "The update could not be installed. Try again or download it from the website.",
      restartBlocked: "Finish the current operation and save your work before restarting.",
      notConfigured:
        "In-app updates are not available in this build. Download the latest version from the website.",
      unsupported:
        "In-app updates are unavailable for this installation. Use the website download.",
      preview: "Update checks are available in the installed desktop app.",
      downloadPage: "Open download page",
    },
  },
} satisfies DesktopTexts;
