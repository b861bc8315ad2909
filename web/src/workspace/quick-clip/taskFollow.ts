import { SorvantaApiError } from "../../api/errors";
import type { ClipTask } from "../../api/types";

export const firstReadDelay = 900;
export const steadyReadDelay = 3_000;
const longestBackoff = 30_000;

export const isFinalTask = (task: Pick<ClipTask, "status">) =>
  task.status === -1 || task.status === 2;

/**
 * Whether a failed read may succeed when asked again: the network, time-outs, throttling and
 * the service's own troubles pass; a refusal of this task or of the session does not.
 */
export function isPassingFailure(error: unknown): boolean {
  if (error instanceof SorvantaApiError) {
    return error.code === 408 || error.code === 429 || (error.code >= 500 && error.code <= 599);
  }
  const text = error instanceof Error ? error.message : "";
  return !/^SORVANTA_AUTH_/.test(text.trim());
}

/** The wait before the next read after `failures` passing failures in a row (3 s, doubling, at most 30 s). */
export function backoffDelay(failures: number): number {
  return Math.min(longestBackoff, steadyReadDelay * 2 ** Math.max(0, failures - 1));
}

export interface TaskFollow {
  task: ClipTask;
  read: (id: number) => Promise<ClipTask>;
  /** Every answer, while the follow is alive. */
  onTask: (task: ClipTask) => void;
  /** After a final answer (failed or done). */
  onFinal: (task: ClipTask) => void;
  /** A refusal that asking again will not cure; the follow ends. */
  onFailure: (error: unknown) => void;
}

/**
 * Follows a clip task until it is final: a read 900 ms after the task starts or its status
 * changes, else every 3 s; passing failures are retried with growing waits. Answers the stop.
 */
export function followTask(follow: TaskFollow): () => void {
  let alive = true;
  let timer: ReturnType<typeof setTimeout> | undefined;
  let status = follow.task.status;
  let failures = 0;

  const schedule = (delay: number) => {
    timer = setTimeout(() => void read(), delay);
  };
  const read = async () => {
    let task: ClipTask;
    try {
      task = await follow.read(follow.task.id);
    } catch (error) {
      if (!alive) return;
      if (isPassingFailure(error)) {
        failures += 1;
        schedule(backoffDelay(failures));
      } else {
        alive = false;
        follow.onFailure(error);
      }
      return;
    }
    if (!alive) return;
    failures = 0;
    follow.onTask(task);
    if (isFinalTask(task)) {
      alive = false;
      follow.onFinal(task);
      return;
    }
    const changed = task.status !== status;
    status = task.status;
    schedule(changed ? firstReadDelay : steadyReadDelay);
  };

  if (!isFinalTask(follow.task)) schedule(firstReadDelay);
  return () => {
    alive = false;
    clearTimeout(timer);
  };
}
