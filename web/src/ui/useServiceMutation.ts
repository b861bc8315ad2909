import { useCallback, useEffect, useLayoutEffect, useRef, useState } from "react";
import { useOptionalShellHost } from "./host";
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

export interface ServiceMutationOptions {
  /** Called once per key on a 401; the host's `onError` by default. */
  onUnauthorized?: (error: unknown) => void;
}

export interface ServiceMutation<Args extends unknown[], T> {
  run: (...args: Args) => Promise<MutationOutcome<T>>;
  busy: boolean;
  /** The failure of the last run under this key; never a 401. */
  error: unknown;
  clearError: () => void;
}

/**
 * One user action at a time against the service. The key is what the action belongs to (the
 * project, the ticket, the opening of a dialog); with the host's sign-in generation it decides
 * whether an answer may still be applied.
 */
export function useServiceMutation<Args extends unknown[], T>(
  key: ServiceKey,
  send: (...args: Args) => Promise<T>,
  options: ServiceMutationOptions = {},
): ServiceMutation<Args, T> {
  const host = useOptionalShellHost();
  const currentKey = JSON.stringify([host?.sessionGeneration ?? 0, key]);
  const [busy, setBusy] = useState(false);
  const [failure, setFailure] = useState<{ key: string; error: unknown } | null>(null);
  const latest = useRef({ send, options, host, currentKey });
  // Answers arrive after the commit, so the newest render's values are in place when they do.
  useLayoutEffect(() => {
    latest.current = { send, options, host, currentKey };
  });
  const running = useRef(false);
  const mounted = useRef(false);
  const unauthorizedFor = useRef<string | null>(null);

  useEffect(() => {
    mounted.current = true;
    return () => {
      mounted.current = false;
    };
  }, []);

  const run = useCallback(async (...args: Args): Promise<MutationOutcome<T>> => {
    if (running.current) return { status: "busy" };
    running.current = true;
    const forKey = latest.current.currentKey;
    const isCurrent = () => mounted.current && latest.current.currentKey === forKey;
    setBusy(true);
    setFailure(null);
    try {
      const value = await latest.current.send(...args);
      return isCurrent() ? { status: "done", value } : { status: "stale" };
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
      running.current = false;
      if (mounted.current) setBusy(false);
    }
  }, []);

  const clearError = useCallback(() => setFailure(null), []);

  return {
    run,
    busy,
    error: failure?.key === currentKey ? failure.error : null,
    clearError,
  };
}
