/** "K" becomes "Ctrl+K" where Ctrl is the modifier (Windows and Linux), else "⌘K". */
export function shortcutLabel(key: string, userAgent = navigator.userAgent): string {
  return /windows|linux|x11/i.test(userAgent) ? `Ctrl+${key}` : `⌘${key}`;
}

export function platformName(platform: unknown): string {
  const value = String(platform ?? "");
  const key = value.trim().toLowerCase();
  if (key === "windows" || key === "win32") return "Windows";
  if (key === "macos" || key === "darwin") return "macOS";
  if (key === "linux") return "Linux";
  return value;
}

/**
 * Where the saved session lives. On Linux it is the desktop's keyring, named in the interface
 * language by the caller.
 */
export function credentialStoreName(platform: unknown, systemKeyring = "system keyring"): string {
  const name = platformName(platform);
  if (name === "Windows") return "Windows Credential Manager";
  if (name === "Linux") return systemKeyring;
  return "macOS Keychain";
}

/**
 * A text naming the Mac, for the system the page runs on. The service hears of this client as
 * a Windows one, but the user on Linux reads of Linux and "this computer", never of another system.
 */
export function adaptPlatformWording(
  text: string,
  platform: unknown,
  systemKeyring?: string,
): string {
  const name = platformName(platform);
  if (name !== "Windows" && name !== "Linux") return text;
  const computer = name === "Windows" ? "PC" : "computer";
  return text
    .replaceAll("macOS Keychain", credentialStoreName(platform, systemKeyring))
    .replaceAll("macOS", name)
    .replaceAll("this Mac", `this ${computer}`)
    .replaceAll("This Mac", `This ${computer}`);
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
