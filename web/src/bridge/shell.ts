/** A channel the native side streams records through, passed as a command argument. */
export interface ShellChannel {
  id: number;
  toJSON(): string;
}

/** The bridge object the desktop shell injects before the page's scripts run. */
export interface SorvantaShell {
  invoke(command: string, args?: Record<string, unknown>): Promise<unknown>;
  createChannel(onMessage: (message: unknown) => void): ShellChannel;
}

declare global {
  interface Window {
    __SORVANTA_SHELL__?: SorvantaShell;
  }
}

export const SHELL_UNAVAILABLE = "The desktop shell is not available.";

/** Asked on every call, never cached: tests and the preview page add or remove the bridge. */
export function isDesktopShell(): boolean {
  return typeof window !== "undefined" && window.__SORVANTA_SHELL__ != null;
}

function shell(): SorvantaShell {
  const bridge = typeof window === "undefined" ? undefined : window.__SORVANTA_SHELL__;
  if (!bridge) throw new Error(SHELL_UNAVAILABLE);
  return bridge;
}

/**
 * Sends a command straight to the shell, without the pending-operation record or error shaping.
 * Only the updater commands and the opener use it.
 */
export async function invokeShell<T = unknown>(
  command: string,
  args: Record<string, unknown> = {},
): Promise<T> {
  return (await shell().invoke(command, args)) as T;
}

export function createShellChannel(onMessage: (message: unknown) => void): ShellChannel {
  return shell().createChannel(onMessage);
}
