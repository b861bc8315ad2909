/** "K" becomes "Ctrl+K" where Ctrl is the modifier (Windows and Linux), else "⌘K". */
export function shortcutLabel(key: string, userAgent = navigator.userAgent): string {
  return /windows|linux|x11/i.test(userAgent) ? `Ctrl+${key}` : `⌘${key}`;
}

export function platformName(platform: unknown): string {
  const value = String(platform ?? "");
  const key = value.trim().toLowerCase();
  if (key === "windows" || key === "win32") return "Windows";
  if (key === "macos" || key === "darwin") return "macOS";
  return value;
}

/** This build runs on Linux but is registered with the service as a Windows client. */
export function usesWindowsWording(platform: unknown): boolean {
  return (
    platformName(platform) === "Windows" ||
    String(platform ?? "")
      .trim()
      .toLowerCase() === "linux"
  );
}

/**
 * Where the saved session lives. On Linux it is the desktop's keyring, named in the interface
 * language by the caller.
 */
export function credentialStoreName(platform: unknown, systemKeyring = "system keyring"): string {
  if (platformName(platform) === "Windows") return "Windows Credential Manager";
  if (usesWindowsWording(platform)) return systemKeyring;
  return "macOS Keychain";
}

export function adaptPlatformWording(
  text: string,
  platform: unknown,
  systemKeyring?: string,
): string {
  if (!usesWindowsWording(platform)) return text;
  return text
    .replaceAll("macOS Keychain", credentialStoreName(platform, systemKeyring))
    .replaceAll("macOS", "Windows")
    .replaceAll("this Mac", "this PC")
    .replaceAll("This Mac", "This PC");
}

const statusKeys: Record<string, string> = {
  draft: "drama:series.draft",
  finished: "drama:gallery.statusCompleted",
  review: "drama:gallery.statusReview",
  working: "drama:gallery.filterOngoing",
};

export function statusLabelKey(status: unknown): string | undefined {
  return typeof status === "string" && Object.hasOwn(statusKeys, status)
    ? statusKeys[status]
    : undefined;
}
