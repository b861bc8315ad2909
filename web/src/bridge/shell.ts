/** A channel the native side streams records through, passed as a command argument. */
export interface ShellChannel {
  id: number;
  toJSON(): string;
}

/**
 * `repeated`: a read the page makes again and again (a poll). An answer equal to the previous
 * one does not cross the bridge again and resolves with the very object resolved before, so it
 * must be treated as read-only.
 */
export interface InvokeOptions {
  repeated?: boolean;
}

/** The bridge object the desktop shell injects before the page's scripts run. */
export interface SorvantaShell {
  invoke(
    command: string,
    args?: Record<string, unknown>,
    options?: InvokeOptions,
  ): Promise<unknown>;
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
  options?: InvokeOptions,
): Promise<T> {
  const bridge = shell();
  return (await (options
    ? bridge.invoke(command, args, options)
    : bridge.invoke(command, args))) as T;
}

export function createShellChannel(onMessage: (message: unknown) => void): ShellChannel {
  return shell().createChannel(onMessage);
}
