import { useCallback, useEffect, useRef, useState } from "react";
import { SorvantaApiError } from "../api/errors";
import { useOptionalShellHost } from "./host";

/** What a read depends on: when any part changes, answers for the old key are dropped. */
export type ServiceKey = string | number | readonly (string | number | boolean | null)[];

export interface ServiceReadOptions<T> {
  /** False: nothing is read (signed out, nothing selected); the state goes back to empty. */
  enabled?: boolean;
  /**
   * After each answer: the milliseconds until the next read, or null to stop. Polling stops as
   * well on a failure, a key change and unmount.
   */
  pollAfter?: (data: T) => number | null;
  /** Called once per key on a 401 instead of showing an error; the host's `onError` by default. */
  onUnauthorized?: (error: SorvantaApiError) => void;
}

export interface ServiceRead<T> {
  data: T | undefined;
  loading: boolean;
  /** The failure of the last read of this key; never a 401. */
  error: unknown;
  /** Reads again; while a read of this key runs, answers that one instead of starting another. */
  reload: () => Promise<void>;
}

export function isUnauthorized(error: unknown): error is SorvantaApiError {
  return error instanceof SorvantaApiError && error.code === 401;
}

function keyText(key: ServiceKey, generation: number): string {
  return JSON.stringify([generation, key]);
}

interface ReadState<T> {
  key: string | null;
  data: T | undefined;
  loading: boolean;
  error: unknown;
}

/**
 * One guarded service read. The key always includes the host's sign-in generation, so no answer
 * begun under another session is ever shown. One request runs at a time per key; an answer
 * arriving after the key moved on (or after unmount) is dropped without a word.
 */
export function useServiceRead<T>(
  key: ServiceKey | null,
  read: () => Promise<T>,
  options: ServiceReadOptions<T> = {},
): ServiceRead<T> {
  const host = useOptionalShellHost();
  const enabled = options.enabled ?? true;
  const currentKey = enabled && key !== null ? keyText(key, host?.sessionGeneration ?? 0) : null;
  const [state, setState] = useState<ReadState<T>>({
    key: null,
    data: undefined,
    loading: false,
    error: null,
  });

  const latest = useRef({ read, options, host, currentKey });
  latest.current = { read, options, host, currentKey };
  const inFlight = useRef<{ key: string; promise: Promise<void> } | null>(null);
  const unauthorizedFor = useRef<string | null>(null);
  const pollTimer = useRef<number | undefined>(undefined);
  const mounted = useRef(false);

  useEffect(() => {
    mounted.current = true;
    return () => {
      mounted.current = false;
    };
  }, []);

  const start = useCallback((forKey: string): Promise<void> => {
    if (inFlight.current?.key === forKey) return inFlight.current.promise;
    window.clearTimeout(pollTimer.current);
    const isCurrent = () => mounted.current && latest.current.currentKey === forKey;
    setState((previous) => ({ ...previous, loading: true }));
    const read = latest.current.read;
    const promise = new Promise<T>((resolve) => resolve(read()))
      .then(
        (data) => {
          if (!isCurrent()) return;
          setState({ key: forKey, data, loading: false, error: null });
          const wait = latest.current.options.pollAfter?.(data);
          if (wait != null) {
            pollTimer.current = window.setTimeout(() => {
              if (isCurrent()) void start(forKey);
            }, wait);
          }
        },
        (error: unknown) => {
          if (!isCurrent()) return;
          if (isUnauthorized(error)) {
            setState((previous) => ({ ...previous, loading: false, error: null }));
            if (unauthorizedFor.current === forKey) return;
            unauthorizedFor.current = forKey;
            const { options: current, host: currentHost } = latest.current;
            (current.onUnauthorized ?? currentHost?.onError)?.(error);
            return;
          }
          setState((previous) => ({ ...previous, loading: false, error }));
        },
      )
      .finally(() => {
        if (inFlight.current?.promise === promise) inFlight.current = null;
      });
    inFlight.current = { key: forKey, promise };
    return promise;
  }, []);

  useEffect(() => {
    if (currentKey === null) {
      setState({ key: null, data: undefined, loading: false, error: null });
      return undefined;
    }
    setState({ key: currentKey, data: undefined, loading: true, error: null });
    void start(currentKey);
    return () => window.clearTimeout(pollTimer.current);
  }, [currentKey, start]);

  const reload = useCallback(() => {
    const forKey = latest.current.currentKey;
    return forKey === null ? Promise.resolve() : start(forKey);
  }, [start]);

  const shown = state.key === currentKey;
  return {
    data: shown ? state.data : undefined,
    loading: currentKey !== null && (!shown || state.loading),
    error: shown ? state.error : null,
    reload,
  };
}
