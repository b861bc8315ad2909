import { SorvantaApiError } from "../api/errors";
import { isSignedOutFailure } from "../api/errorMessage";
import { isUnreachedFailure, onServiceAnswered } from "../api/serviceReach";

/** The first wait after a passing failure; it doubles with each failure in a row. */
export const firstRetryWait = 3_000;
/** The longest wait between two tries while the service cannot be reached. */
export const longestRetryWait = 30_000;

/**
 * Whether a failed read may succeed when asked again: the network, time-outs, throttling and the
 * service's own troubles pass; a refusal (a 404, a lost session, any other answer) does not.
 */
export function isPassingFailure(error: unknown): boolean {
  if (isSignedOutFailure(error)) return false;
  if (error instanceof SorvantaApiError) {
    return error.code === 408 || error.code === 429 || (error.code >= 500 && error.code <= 599);
  }
  return true;
}

/** The wait before the next try after `failures` passing failures in a row (3 s doubling, at most 30 s). */
export function retryWait(failures: number): number {
  return Math.min(longestRetryWait, firstRetryWait * 2 ** Math.max(0, failures - 1));
}

export interface FollowPlan<T> {
  read: () => Promise<T>;
  /** After each answer: the milliseconds until the next read, or null when it is final. */
  next: (answer: T) => number | null;
  onAnswer?: (answer: T) => void;
  /** A refusal that asking again will not cure: nothing more is read until `readNow`. */
  onRefused?: (error: unknown) => void;
  /** Each passing failure; the follow tries again by itself. */
  onPassingFailure?: (error: unknown, failuresInRow: number) => void;
  /** True from the second passing failure in a row, false again with the next answer or refusal. */
  onReconnecting?: (reconnecting: boolean) => void;
  /** The wait before the first read; 0 reads at once, null waits for `readNow`. */
  firstWait?: number | null;
  /** "refuse": a passing failure ends the planned reads like a refusal (a one-off read). */
  passingFailures?: "retry" | "refuse";
}

export interface Follow {
  /** Reads at once (a read already running is joined instead) and plans on from its answer. */
  readNow: () => Promise<void>;
  /** Plans the next read after `wait` ms instead of what was planned; null plans none. */
  readAfter: (wait: number | null) => void;
  /** Ends the follow: the timer is cleared and a late answer is dropped. */
  stop: () => void;
}

/**
 * Re-reads something until it settles: one read at a time, the next wait decided by each answer.
 * Passing failures are tried again with growing waits and reported as reconnecting from the second
 * in a row; a refusal or a final answer ends the planned reads.
 */
export function startFollow<T>(plan: FollowPlan<T>): Follow {
  let stopped = false;
  let timer: ReturnType<typeof setTimeout> | undefined;
  let running: Promise<void> | null = null;
  let failures = 0;
  let stopWaking: (() => void) | null = null;

  const planNext = (wait: number | null) => {
    clearTimeout(timer);
    timer = undefined;
    stopWaking?.();
    stopWaking = null;
    if (wait !== null && !stopped) timer = setTimeout(() => void readNow(), wait);
  };
  // A read that could not reach the service tries again as soon as anything gets an answer; one
  // the service itself asked to wait (429, 5xx) waits.
  const retryAfter = (wait: number, error: unknown) => {
    planNext(wait);
    if (!stopped && isUnreachedFailure(error)) stopWaking = onServiceAnswered(() => void readNow());
  };
  const settleFailures = () => {
    if (failures >= 2) plan.onReconnecting?.(false);
    failures = 0;
  };

  // The read counts as over once its answer is in: anything asked from here on reads afresh.
  const readOnce = async () => {
    let answer: T;
    try {
      answer = await plan.read();
    } catch (error) {
      running = null;
      if (stopped) return;
      if (!isPassingFailure(error) || plan.passingFailures === "refuse") {
        settleFailures();
        plan.onRefused?.(error);
        return;
      }
      failures += 1;
      plan.onPassingFailure?.(error, failures);
      if (failures === 2) plan.onReconnecting?.(true);
      retryAfter(retryWait(failures), error);
      return;
    }
    running = null;
    if (stopped) return;
    settleFailures();
    plan.onAnswer?.(answer);
    if (!stopped) planNext(plan.next(answer));
  };

  function readNow(): Promise<void> {
    if (stopped) return Promise.resolve();
    if (running) return running;
    planNext(null);
    running = readOnce();
    return running;
  }

  const first = plan.firstWait === undefined ? 0 : plan.firstWait;
  if (first === 0) void readNow();
  else planNext(first);

  return {
    readNow,
    readAfter: planNext,
    stop: () => {
      stopped = true;
      planNext(null);
    },
  };
}
