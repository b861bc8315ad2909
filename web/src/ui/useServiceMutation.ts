import { useCallback, useEffect, useLayoutEffect, useRef, useState } from "react";
import { useOptionalShellSession, type ShellSession } from "./host";
import { isUnauthorized, type ServiceKey } from "./useServiceRead";

/** How a run ended. Only "done" and "failed" belong to the key the run began under. */
export type MutationOutcome<T> =
  | { status: "done"; value: T }
  | { status: "failed"; error: unknown }
  /** Another run of this hook was still going; nothing was sent. */
  | { status: "busy" }
  /** The key moved on (or the screen closed) while it ran; the answer was dropped. */
  | { status: "stale" }
  /** The session is gone: the sign-out was asked for, no error is shown. */
  | { status: "signedOut" };

export interface ServiceMutationOptions<Args extends unknown[], T> {
  /** Called once per key on a 401; the host's `onError` by default. */
  onUnauthorized?: (error: unknown) => void;
  /**
   * The rest of the action after a current answer (the re-read, the close): the run stays busy
   * until it is over. Its own failure is the caller's to show; a rejection goes to the host's
   * `onError` and the outcome stays "done".
   */
  then?: (value: T, ...args: Args) => unknown;
}

export interface ServiceMutation<Args extends unknown[], T> {
  run: (...args: Args) => Promise<MutationOutcome<T>>;
  busy: boolean;
  /** The arguments of the run in progress: which of a screen's actions is going. */
  running: Args | null;
  /** The failure of the last run under this key; never a 401. */
  error: unknown;
  clearError: () => void;
}

/** Runs the action's follow-up; its failure is reported, never thrown into the run. */
async function finish<Args extends unknown[], T>(
  current: {
    options: ServiceMutationOptions<Args, T>;
    host: ShellSession | null;
  },
  value: T,
  args: Args,
) {
  const then = current.options.then;
  if (!then) return;
  try {
    await then(value, ...args);
  } catch (error) {
    current.host?.onError(error);
  }
}

/**
 * One user action at a time against the service. The key is what the action belongs to (the
 * project, the ticket, the opening of a dialog); with the host's sign-in generation it decides
 * whether an answer may still be applied.
 */
export function useServiceMutation<Args extends unknown[], T>(
  key: ServiceKey,
  send: (...args: Args) => Promise<T>,
  options: ServiceMutationOptions<Args, T> = {},
): ServiceMutation<Args, T> {
  const host = useOptionalShellSession();
  const currentKey = JSON.stringify([host?.sessionGeneration ?? 0, key]);
  const [running, setRunning] = useState<Args | null>(null);
  const [failure, setFailure] = useState<{ key: string; error: unknown } | null>(null);
  const latest = useRef({ send, options, host, currentKey });
  // Answers arrive after the commit, so the newest render's values are in place when they do.
  useLayoutEffect(() => {
    latest.current = { send, options, host, currentKey };
  });
  const runs = useRef(false);
  const mounted = useRef(false);
  const unauthorizedFor = useRef<string | null>(null);

  useEffect(() => {
    mounted.current = true;
    return () => {
      mounted.current = false;
    };
  }, []);

  const run = useCallback(async (...args: Args): Promise<MutationOutcome<T>> => {
    if (runs.current) return { status: "busy" };
    runs.current = true;
    const forKey = latest.current.currentKey;
    const isCurrent = () => mounted.current && latest.current.currentKey === forKey;
    setRunning(args);
    setFailure(null);
    try {
      const value = await latest.current.send(...args);
      if (!isCurrent()) return { status: "stale" };
      await finish(latest.current, value, args);
      return { status: "done", value };
    } catch (error) {
      if (!isCurrent()) return { status: "stale" };
      if (isUnauthorized(error)) {
        if (unauthorizedFor.current !== forKey) {
          unauthorizedFor.current = forKey;
          const { options: current, host: currentHost } = latest.current;
          (current.onUnauthorized ?? currentHost?.onError)?.(error);
        }
        return { status: "signedOut" };
      }
      setFailure({ key: forKey, error });
      return { status: "failed", error };
    } finally {
      runs.current = false;
      if (mounted.current) setRunning(null);
    }
  }, []);

  const clearError = useCallback(() => setFailure(null), []);

  return {
    run,
    busy: running !== null,
    running,
    error: failure?.key === currentKey ? failure.error : null,
    clearError,
  };
}
