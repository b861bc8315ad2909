import { useEffect, useLayoutEffect, useRef, useState } from "react";
import { getTask } from "../../api";
import type { ClipTask } from "../../api/types";
import { followTask, isFinalTask } from "./taskFollow";

export interface TaskHandlers {
  onTask: (task: ClipTask) => void;
  onFinal: (task: ClipTask) => void;
  onFailure: (error: unknown) => void;
}

/**
 * Follows the given task while it is shown and not final; a new task starts a new follow. Answers
 * whether the service is being reached again after failures.
 */
export function useTaskFollow(task: ClipTask | null, handlers: TaskHandlers): boolean {
  const latest = useRef({ task, handlers });
  useLayoutEffect(() => {
    latest.current = { task, handlers };
  });
  const id = task?.id ?? null;
  const running = task !== null && !isFinalTask(task);
  const [reconnecting, setReconnecting] = useState(false);
  useEffect(() => {
    const start = latest.current.task;
    if (id === null || !running || !start) return;
    const stop = followTask({
      task: start,
      read: getTask,
      onTask: (answer) => latest.current.handlers.onTask(answer),
      onFinal: (answer) => latest.current.handlers.onFinal(answer),
      onFailure: (error) => latest.current.handlers.onFailure(error),
      onReconnecting: setReconnecting,
    });
    return () => {
      stop();
      setReconnecting(false);
    };
    // A status change keeps this follow going (it knows the cadence); a new task starts another.
  }, [id, running]);
  return reconnecting;
}
