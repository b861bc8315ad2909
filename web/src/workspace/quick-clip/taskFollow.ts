import type { ClipTask } from "../../api/types";
import { startFollow } from "../../ui";

export const firstReadDelay = 900;
export const steadyReadDelay = 3_000;

export const isFinalTask = (task: Pick<ClipTask, "status">) =>
  task.status === -1 || task.status === 2;

export interface TaskFollow {
  task: ClipTask;
  read: (id: number) => Promise<ClipTask>;
  /** Every answer, while the follow is alive. */
  onTask: (task: ClipTask) => void;
  /** After a final answer (failed or done). */
  onFinal: (task: ClipTask) => void;
  /** A refusal that asking again will not cure; the follow ends. */
  onFailure: (error: unknown) => void;
  /** True from the second passing failure in a row, false once the service answers again. */
  onReconnecting?: (reconnecting: boolean) => void;
}

/**
 * Follows a clip task until it is final: a read 900 ms after the task starts or its status
 * changes, else every 3 s; passing failures are retried with growing waits. Answers the stop.
 */
export function followTask(follow: TaskFollow): () => void {
  if (isFinalTask(follow.task)) return () => undefined;
  let status = follow.task.status;
  const { stop } = startFollow({
    read: () => follow.read(follow.task.id),
    firstWait: firstReadDelay,
    onAnswer: (task) => {
      follow.onTask(task);
      if (isFinalTask(task)) follow.onFinal(task);
    },
    next: (task) => {
      if (isFinalTask(task)) return null;
      const changed = task.status !== status;
      status = task.status;
      return changed ? firstReadDelay : steadyReadDelay;
    },
    onRefused: follow.onFailure,
    onReconnecting: follow.onReconnecting,
  });
  return stop;
}
