import { createShellChannel, invokeShell, isDesktopShell } from "../bridge";

export interface PendingUpdate {
  version: string;
  notes: string;
}

export interface DesktopUpdateStatus {
  enabled: boolean;
  reason: string | null;
  channel: string;
  currentVersion: string;
  busy: boolean;
  pending: PendingUpdate | null;
  downloaded: boolean;
}

export type DownloadPhase =
  "started" | "restarted" | "progress" | "retrying" | "verifying" | "verified";

export interface DownloadProgress {
  phase: DownloadPhase;
  downloaded: number;
  total?: number | null;
  attempt: number;
  bytesPerSecond?: number | null;
  remainingSeconds?: number | null;
}

/** The four native updater commands, called straight through the shell (never tracked). */
export interface DesktopUpdateBridge {
  status(): Promise<DesktopUpdateStatus>;
  check(): Promise<unknown>;
  download(version: string, onRecord: (record: unknown) => void): Promise<unknown>;
  install(version: string): Promise<unknown>;
}

/** What the page answers for itself outside the desktop shell. */
export const webPreviewStatus: DesktopUpdateStatus = {
  enabled: false,
  reason: "webPreview",
  channel: "preview",
  currentVersion: "",
  busy: false,
  pending: null,
  downloaded: false,
};

export const desktopUpdateBridge: DesktopUpdateBridge = {
  async status() {
    if (!isDesktopShell()) return { ...webPreviewStatus };
    return invokeShell<DesktopUpdateStatus>("desktop_update_status");
  },
  check() {
    return invokeShell("desktop_update_check");
  },
  download(version, onRecord) {
    // The shell's channels are ordered: records arrive as they were sent, before the answer.
    const onProgress = createShellChannel(onRecord);
    return invokeShell("desktop_update_download", { version, onProgress });
  },
  install(version) {
    return invokeShell("desktop_update_install", { version, confirmed: true });
  },
};
