import { invokeShell, type InvokeOptions } from "./shell";

export type CommandArgs = Record<string, unknown>;

/** One token per tracked call in flight; a restart waits until none is left. */
const pendingNativeOperations = new Set<symbol>();

export function isTrackedCommand(command: string, args?: CommandArgs): boolean {
  if (command === "app_info" || command === "has_access_token") return false;
  return !(command === "api_request" && args?.method === "GET");
}

/** Records a tracked call and answers the function that removes exactly its token. */
export function trackPendingOperation(command: string, args?: CommandArgs): () => void {
  if (!isTrackedCommand(command, args)) return () => {};
  const token = Symbol("pending-native-operation");
  pendingNativeOperations.add(token);
  return () => {
    pendingNativeOperations.delete(token);
  };
}

export function hasPendingNativeOperation(): boolean {
  return pendingNativeOperations.size > 0;
}

function commandError(failure: unknown): Error {
  if (failure instanceof Error) return failure;
  if (typeof failure === "string" && failure.trim() !== "") return new Error(failure.trim());
  return new Error("SORVANTA_REQUEST_FAILED");
}

/** Every native command of the page but the updater's and the opener's goes through here. */
export async function invokeCommand<T = unknown>(
  command: string,
  args?: CommandArgs,
  options?: InvokeOptions,
): Promise<T> {
  const release = trackPendingOperation(command, args);
  try {
    return await invokeShell<T>(command, args ?? {}, options);
  } catch (failure) {
    throw commandError(failure);
  } finally {
    release();
  }
}

/**
 * Answers whether the page may be torn down for an update restart, after saving the workspace.
 * Refuses without saving while blocked or while a tracked command is in flight.
 */
export function tryPrepareForRestart(blocked: boolean, save: () => void): boolean {
  if (blocked || hasPendingNativeOperation()) return false;
  try {
    save();
  } catch {
    return false;
  }
  return !hasPendingNativeOperation();
}
