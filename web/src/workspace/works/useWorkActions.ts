import { useState } from "react";
import { deleteProject, deleteTask, postProjectRestore } from "../../api";
import type { ClipTask } from "../../api/types";
import { useServiceMutation, useShellFollowedClip, useShellSession } from "../../ui";
import { saveFailureMessage, type SaveMessage } from "./useWorkSaves";

export interface WorkActionsDeps {
  /** Forgets a deleted clip in the history. */
  forgetClip: (id: number) => void;
  reloadBin: () => Promise<void>;
  showMessage: (message: SaveMessage | null) => void;
}

/** Deleting and restoring dramas and deleting clips, each after its question. */
export function useWorkActions({ forgetClip, reloadBin, showMessage }: WorkActionsDeps) {
  const session = useShellSession();
  const followedClip = useShellFollowedClip();
  const [dramaToDelete, setDramaToDelete] = useState<string | null>(null);
  const [clipToDelete, setClipToDelete] = useState<ClipTask | null>(null);
  /** "delete-{id}" or "restore-{id}" while a drama action runs. */
  const [dramaKey, setDramaKey] = useState<string | null>(null);
  const [confirmError, setConfirmError] = useState<SaveMessage | null>(null);
  const dramaAction = useServiceMutation(
    ["works-drama"],
    (kind: "delete" | "restore", id: number) =>
      kind === "delete" ? deleteProject(id) : postProjectRestore(id),
  );
  const clipDelete = useServiceMutation(["works-clip-delete"], deleteTask);

  const runDrama = async (kind: "delete" | "restore", remoteId: number) => {
    setDramaKey(`${kind}-${remoteId}`);
    setConfirmError(null);
    const outcome = await dramaAction.run(kind, remoteId);
    setDramaKey(null);
    if (outcome.status === "done") {
      setDramaToDelete(null);
      await Promise.all([reloadBin(), session.syncCloudProjects()]);
    } else if (outcome.status === "failed") {
      session.onError(outcome.error);
      const message = saveFailureMessage(outcome.error, "drama:common.netRetry");
      if (kind === "delete") setConfirmError(message);
      else showMessage(message);
    }
  };

  const removeClip = async (clip: ClipTask) => {
    setConfirmError(null);
    const outcome = await clipDelete.run(clip.id);
    if (outcome.status === "done") {
      forgetClip(clip.id);
      followedClip.onQuickClipRemoved(clip.id);
      setClipToDelete(null);
      showMessage({ error: false, key: "drama:works.removed" });
    } else if (outcome.status === "failed") {
      session.onError(outcome.error);
      setConfirmError(saveFailureMessage(outcome.error, "drama:common.netRetry"));
    }
  };

  return {
    dramaToDelete,
    clipToDelete,
    dramaKey,
    confirmError,
    clipDeleting: clipDelete.busy,
    askDramaDelete: (projectId: string | null) => {
      setConfirmError(null);
      setDramaToDelete(projectId);
    },
    askClipDelete: (clip: ClipTask | null) => {
      setConfirmError(null);
      setClipToDelete(clip);
    },
    runDrama,
    removeClip,
  };
}
