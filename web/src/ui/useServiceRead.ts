import { useCallback, useEffect, useLayoutEffect, useRef, useState } from "react";
import { isSignedOutFailure } from "../api/errorMessage";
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
  onUnauthorized?: (error: unknown) => void;
}

export interface ServiceRead<T> {
  data: T | undefined;
  loading: boolean;
  /** The failure of the last read of this key; never a 401. */
  error: unknown;
  /** Reads again; while a read of this key runs, answers that one instead of starting another. */
  reload: () => Promise<void>;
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

/** The hook's long-lived parts, handed to the read so that it runs outside rendering. */
interface ReadContext<T> {
  latest: { current: Latest<T> };
  mounted: { current: boolean };
  inFlight: { current: { key: string; promise: Promise<void> } | null };
  unauthorizedFor: { current: string | null };
  pollTimer: { current: number | undefined };
  setAnswer: (update: (previous: Answer<T> | null) => Answer<T> | null) => void;
  setReloading: (update: (previous: string | null) => string | null) => void;
  poll: () => void;
}

function startRead<T>(context: ReadContext<T>, forKey: string): Promise<void> {
  const { latest, mounted, inFlight, unauthorizedFor, pollTimer } = context;
  if (inFlight.current?.key === forKey) return inFlight.current.promise;
  window.clearTimeout(pollTimer.current);
  const isCurrent = () => mounted.current && latest.current.currentKey === forKey;
  const settle = (answer: (previous: Answer<T> | null) => Answer<T>) => {
    context.setAnswer(answer);
    context.setReloading((key) => (key === forKey ? null : key));
  };
  const read = latest.current.read;
  const promise = new Promise<T>((resolve) => resolve(read()))
    .then(
      (data) => {
        if (!isCurrent()) return;
        settle(() => ({ key: forKey, data, error: null }));
        const wait = latest.current.options.pollAfter?.(data);
        if (wait != null) {
          pollTimer.current = window.setTimeout(() => {
            if (isCurrent()) context.poll();
          }, wait);
        }
      },
      (error: unknown) => {
        if (!isCurrent()) return;
        if (!isUnauthorized(error)) {
          settle((previous) => ({ key: forKey, data: keptData(previous, forKey), error }));
          return;
        }
        settle((previous) => ({ key: forKey, data: keptData(previous, forKey), error: null }));
        if (unauthorizedFor.current === forKey) return;
        unauthorizedFor.current = forKey;
        (latest.current.options.onUnauthorized ?? latest.current.onError)?.(error);
      },
    )
    .finally(() => {
      if (inFlight.current?.promise === promise) inFlight.current = null;
    });
  inFlight.current = { key: forKey, promise };
  return promise;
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
  const host = useOptionalShellHost();
  const enabled = options.enabled ?? true;
  const currentKey = enabled && key !== null ? keyText(key, host?.sessionGeneration ?? 0) : null;
  const [answer, setAnswer] = useState<Answer<T> | null>(null);
  const [reloading, setReloading] = useState<string | null>(null);
  const [pollTick, setPollTick] = useState(0);

  const latest = useRef<Latest<T>>({ read, options, onError: host?.onError, currentKey });
  const mounted = useRef(false);
  const inFlight = useRef<{ key: string; promise: Promise<void> } | null>(null);
  const unauthorizedFor = useRef<string | null>(null);
  const pollTimer = useRef<number | undefined>(undefined);
  const [context] = useState<ReadContext<T>>(() => ({
    latest,
    mounted,
    inFlight,
    unauthorizedFor,
    pollTimer,
    setAnswer,
    setReloading,
    poll: () => setPollTick((tick) => tick + 1),
  }));

  // Answers arrive after the commit, so the newest render's values are in place when they do.
  useLayoutEffect(() => {
    latest.current = { read, options, onError: host?.onError, currentKey };
  });

  useEffect(() => {
    mounted.current = true;
    return () => {
      mounted.current = false;
    };
  }, []);

  useEffect(() => {
    if (currentKey === null) {
      // eslint-disable-next-line react-hooks/set-state-in-effect -- disabled: the last answer belongs to what was closed
      setAnswer(null);
      return undefined;
    }
    void startRead(context, currentKey);
    return () => window.clearTimeout(context.pollTimer.current);
  }, [context, currentKey, pollTick]);

  const reload = useCallback(() => {
    const forKey = latest.current.currentKey;
    if (forKey === null) return Promise.resolve();
    setReloading(forKey);
    return startRead(context, forKey);
  }, [context]);

  const shown = answer !== null && answer.key === currentKey;
  return {
    data: shown ? answer.data : undefined,
    loading: currentKey !== null && (!shown || reloading === currentKey),
    error: shown ? answer.error : null,
    reload,
  };
}
