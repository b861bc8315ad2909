import { useCallback, useEffect, useLayoutEffect, useRef, useState } from "react";
import { isSignedOutFailure } from "../api/errorMessage";
import { startFollow, type Follow } from "./follow";
import { useOptionalShellSession } from "./host";

/** What a read depends on: when any part changes, answers for the old key are dropped. */
export type ServiceKey = string | number | readonly (string | number | boolean | null)[];

export interface ServiceReadOptions<T> {
  /** False: nothing is read (signed out, nothing selected); the state goes back to empty. */
  enabled?: boolean;
  /**
   * After each answer: the milliseconds until the next read, or null to stop. Polling stops as
   * well on a refusal (a 404, a lost session), a key change and unmount; a passing failure (the
   * network, 408, 429, 5xx) is tried again with growing waits while the last answer stays shown.
   */
  pollAfter?: (data: T) => number | null;
  /** Called once per key on a 401 instead of showing an error; the host's `onError` by default. */
  onUnauthorized?: (error: unknown) => void;
}

export interface ServiceRead<T> {
  data: T | undefined;
  loading: boolean;
  /** The failure of the last read of this key; never a 401. */
  error: unknown;
  /** Reads again; while a read of this key runs, answers that one instead of starting another. */
  reload: () => Promise<void>;
  /** A polled read failed twice in a row and is being tried again. */
  reconnecting: boolean;
}

/** A 401, or a native command that found no saved session: either way the session is gone. */
export function isUnauthorized(error: unknown): boolean {
  return isSignedOutFailure(error);
}

function keyText(key: ServiceKey, generation: number): string {
  return JSON.stringify([generation, key]);
}

/** The last answer applied, and for which key. */
interface Answer<T> {
  key: string;
  data: T | undefined;
  error: unknown;
}

interface Latest<T> {
  read: () => Promise<T>;
  options: ServiceReadOptions<T>;
  onError: ((error: unknown) => void) | undefined;
  currentKey: string | null;
}

/** A failed re-read keeps showing what the key's last answer showed. */
function keptData<T>(previous: Answer<T> | null, key: string): T | undefined {
  return previous?.key === key ? previous.data : undefined;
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
  const host = useOptionalShellSession();
  const enabled = options.enabled ?? true;
  const currentKey = enabled && key !== null ? keyText(key, host?.sessionGeneration ?? 0) : null;
  const [answer, setAnswer] = useState<Answer<T> | null>(null);
  const [reloading, setReloading] = useState<string | null>(null);
  const [reconnecting, setReconnecting] = useState<string | null>(null);

  const latest = useRef<Latest<T>>({ read, options, onError: host?.onError, currentKey });
  const follow = useRef<{ key: string; follow: Follow } | null>(null);
  const unauthorizedFor = useRef<string | null>(null);

  // Answers arrive after the commit, so the newest render's values are in place when they do.
  useLayoutEffect(() => {
    latest.current = { read, options, onError: host?.onError, currentKey };
  });

  useEffect(() => {
    if (currentKey === null) {
      // eslint-disable-next-line react-hooks/set-state-in-effect -- disabled: the last answer belongs to what was closed
      setAnswer(null);
      return undefined;
    }
    const forKey = currentKey;
    const polled = latest.current.options.pollAfter !== undefined;
    const refused = (error: unknown) => {
      if (!isUnauthorized(error)) {
        setAnswer((previous) => ({ key: forKey, data: keptData(previous, forKey), error }));
        return;
      }
      setAnswer((previous) => ({ key: forKey, data: keptData(previous, forKey), error: null }));
      if (unauthorizedFor.current === forKey) return;
      unauthorizedFor.current = forKey;
      (latest.current.options.onUnauthorized ?? latest.current.onError)?.(error);
    };
    const started = startFollow<T>({
      read: () => latest.current.read(),
      next: (data) => latest.current.options.pollAfter?.(data) ?? null,
      onAnswer: (data) => setAnswer({ key: forKey, data, error: null }),
      onRefused: refused,
      onReconnecting: (on) => setReconnecting(on ? forKey : null),
      passingFailures: polled ? "retry" : "refuse",
    });
    follow.current = { key: forKey, follow: started };
    return () => {
      started.stop();
      if (follow.current?.follow === started) follow.current = null;
      setReconnecting(null);
    };
  }, [currentKey]);

  const reload = useCallback(() => {
    const current = follow.current;
    if (current === null || current.key !== latest.current.currentKey) return Promise.resolve();
    setReloading(current.key);
    return current.follow.readNow().finally(() => {
      setReloading((key) => (key === current.key ? null : key));
    });
  }, []);

  const shown = answer !== null && answer.key === currentKey;
  return {
    data: shown ? answer.data : undefined,
    loading: currentKey !== null && (!shown || reloading === currentKey),
    error: shown ? answer.error : null,
    reload,
    reconnecting: reconnecting !== null && reconnecting === currentKey,
  };
}
