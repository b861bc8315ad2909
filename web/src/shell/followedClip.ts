import { useCallback, useState } from "react";
import type { ClipTask } from "../api/types";

const isFinished = (task: ClipTask) => task.status === 2 || task.status === -1;

/**
 * The followed clip after a newer read of a task: only the same task replaces it, and a finished
 * or failed clip never goes back to queued or running.
 */
export function followedClipAfterUpdate(kept: ClipTask | null, task: ClipTask): ClipTask | null {
  if (!kept || kept.id !== task.id || (isFinished(kept) && !isFinished(task))) return kept;
  return { ...task };
}

/** The followed clip after a clip was deleted: forgotten when it is that one. */
export function followedClipAfterRemoval(kept: ClipTask | null, id: number): ClipTask | null {
  return kept?.id === id ? null : kept;
}

/** The clip task that the works library shows and follows, with its changes. */
export function useFollowedClip() {
  const [task, setTask] = useState<ClipTask | null>(null);
  const onUpdated = useCallback((next: ClipTask) => {
    setTask((kept) => followedClipAfterUpdate(kept, next));
  }, []);
  const onRemoved = useCallback((id: number) => {
    setTask((kept) => followedClipAfterRemoval(kept, id));
  }, []);
  return { task, setTask, onUpdated, onRemoved };
}
