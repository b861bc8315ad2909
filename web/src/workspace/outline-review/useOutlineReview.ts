import { useCallback, useEffect, useState } from "react";
import { getCast, patchProjectOutline, postCharacterAssign, postProjectConfirm } from "../../api";
import type { WorkspaceProject } from "../../api/models";
import type { OutlineEpisode } from "../../api/types";
import { useFailureText, useServiceMutation, useServiceRead } from "../../ui";
import {
  castableRoster,
  outlineOf,
  renumbered,
  userEndingOf,
  type ConfirmSettings,
} from "./outlineEdits";

export type OutlineBusy = "" | "outline" | `cast-${number}` | "confirm";

/** One write of the review: what it marks busy, its request, and what follows a current answer. */
interface OutlineWrite {
  marker: Exclude<OutlineBusy, "">;
  send: () => Promise<unknown>;
  after: () => void;
}

export interface OutlineReviewActions {
  onChanged: () => Promise<void>;
  onError: (error: unknown) => void;
  onRequireAIConsent: () => Promise<boolean>;
}

/**
 * The review's data and its writes. The screen mounts one instance per project, so a write that
 * finishes after the user moved to another project is dropped with the instance that began it.
 */
export function useOutlineReview(project: WorkspaceProject, actions: OutlineReviewActions) {
  const failureText = useFailureText();
  const ready = project.remoteStatus === "outline_ready";
  const remoteId = project.remoteId;
  const roster = useServiceRead(["outline-roster", remoteId ?? 0], getCast, {
    enabled: ready && remoteId != null,
  });
  const [error, setError] = useState("");
  const [editing, setEditing] = useState<number | null>(null);
  const [confirmOpen, setConfirmOpen] = useState(false);
  const [ending, setEnding] = useState<ConfirmSettings>({ endingChoice: "ai", endingText: "" });
  // The project re-read after a write is part of it: the buttons stay off until it is over.
  const write = useServiceMutation(
    ["outline-review", remoteId ?? 0],
    (action: OutlineWrite) => action.send(),
    {
      then: async (_value, action) => {
        action.after();
        await actions.onChanged().catch(() => undefined);
      },
    },
  );
  const busy: OutlineBusy = write.running?.[0].marker ?? "";

  const { onError } = actions;
  useEffect(() => {
    if (roster.error) onError(roster.error);
  }, [roster.error, onError]);

  // The outline arriving (or being confirmed) closes what was open for the old state.
  const [seenReady, setSeenReady] = useState(ready);
  if (seenReady !== ready) {
    setSeenReady(ready);
    setEditing(null);
    setConfirmOpen(false);
    setError("");
  }

  const run = useCallback(
    async (action: OutlineWrite, onFailure?: () => void) => {
      setError("");
      const outcome = await write.run(action);
      if (outcome.status !== "failed") return;
      onFailure?.();
      setError(failureText(outcome.error, "drama:common.netRetry") ?? "");
      actions.onError(outcome.error);
    },
    [write, actions, failureText],
  );

  const episodes = outlineOf(project);

  const saveOutline = useCallback(
    async (next: OutlineEpisode[]) => {
      if (remoteId == null || next.length === 0) return;
      await run({
        marker: "outline",
        send: () => patchProjectOutline(remoteId, renumbered(next)),
        after: () => setEditing(null),
      });
    },
    [remoteId, run],
  );

  const assign = useCallback(
    async (characterId: number, castCharacterId: number | null) => {
      await run({
        marker: `cast-${characterId}`,
        send: () => postCharacterAssign(characterId, castCharacterId),
        after: () => undefined,
      });
    },
    [run],
  );

  const confirm = useCallback(async () => {
    if (remoteId == null || write.busy) return;
    if (!(await actions.onRequireAIConsent())) return;
    // The project's own video settings, as the service last stored them.
    const body = {
      userEnding: userEndingOf(ending),
      videoAudio: project.videoAudio as boolean,
      videoDuration: project.videoDuration as number,
      videoProvider: project.videoProvider as string,
      videoResolution: project.videoResolution as string,
    };
    const closePanel = () => setConfirmOpen(false);
    await run(
      { marker: "confirm", send: () => postProjectConfirm(remoteId, body), after: closePanel },
      closePanel,
    );
  }, [remoteId, write.busy, ending, project, run, actions]);

  return {
    ready,
    episodes,
    roster: castableRoster(roster.data?.characters ?? []),
    busy,
    error,
    setError,
    editing,
    setEditing,
    confirmOpen,
    setConfirmOpen,
    ending,
    setEnding,
    saveOutline,
    assign,
    confirm,
  };
}
