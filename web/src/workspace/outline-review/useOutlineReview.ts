import { useCallback, useEffect, useState } from "react";
import { getCast, patchProjectOutline, postCharacterAssign, postProjectConfirm } from "../../api";
import type { WorkspaceProject } from "../../api/models";
import type { OutlineEpisode } from "../../api/types";
import { useServiceMutation, useServiceRead } from "../../ui";
import {
  castableRoster,
  outlineOf,
  renumbered,
  userEndingOf,
  type ConfirmSettings,
} from "./outlineEdits";

export type OutlineBusy = "" | "outline" | `cast-${number}` | "confirm";

export interface OutlineReviewActions {
  onChanged: () => Promise<void>;
  onError: (error: unknown) => void;
  onRequireAIConsent: () => Promise<boolean>;
}

const messageOf = (error: unknown, fallback: string) =>
  error instanceof Error && error.message ? error.message : fallback;

/**
 * The review's data and its writes. The screen mounts one instance per project, so a write that
 * finishes after the user moved to another project is dropped with the instance that began it.
 */
export function useOutlineReview(
  project: WorkspaceProject,
  actions: OutlineReviewActions,
  netRetry: string,
) {
  const ready = project.remoteStatus === "outline_ready";
  const remoteId = project.remoteId;
  const roster = useServiceRead(["outline-roster", remoteId ?? 0], getCast, {
    enabled: ready && remoteId != null,
  });
  const [busy, setBusy] = useState<OutlineBusy>("");
  const [error, setError] = useState("");
  const [editing, setEditing] = useState<number | null>(null);
  const [confirmOpen, setConfirmOpen] = useState(false);
  const [ending, setEnding] = useState<ConfirmSettings>({ endingChoice: "ai", endingText: "" });
  const write = useServiceMutation(
    ["outline-review", remoteId ?? 0],
    (send: () => Promise<unknown>) => send(),
  );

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
    async (
      marker: OutlineBusy,
      send: () => Promise<unknown>,
      after?: () => void,
    ): Promise<boolean> => {
      setBusy(marker);
      setError("");
      const outcome = await write.run(send);
      if (outcome.status === "stale" || outcome.status === "busy") return false;
      setBusy("");
      if (outcome.status === "failed") {
        after?.();
        setError(messageOf(outcome.error, netRetry));
        actions.onError(outcome.error);
        return false;
      }
      if (outcome.status === "signedOut") return false;
      return true;
    },
    [write, actions, netRetry],
  );

  const episodes = outlineOf(project);

  const saveOutline = useCallback(
    async (next: OutlineEpisode[]) => {
      if (remoteId == null || next.length === 0 || busy) return;
      const done = await run("outline", () => patchProjectOutline(remoteId, renumbered(next)));
      if (!done) return;
      setEditing(null);
      await actions.onChanged().catch(() => undefined);
    },
    [remoteId, busy, run, actions],
  );

  const assign = useCallback(
    async (characterId: number, castCharacterId: number | null) => {
      if (busy) return;
      const done = await run(`cast-${characterId}`, () =>
        postCharacterAssign(characterId, castCharacterId),
      );
      if (done) await actions.onChanged().catch(() => undefined);
    },
    [busy, run, actions],
  );

  const confirm = useCallback(async () => {
    if (remoteId == null || busy) return;
    if (!(await actions.onRequireAIConsent())) return;
    // The project's own video settings, as the service last stored them.
    const body = {
      userEnding: userEndingOf(ending),
      videoAudio: project.videoAudio as boolean,
      videoDuration: project.videoDuration as number,
      videoProvider: project.videoProvider as string,
      videoResolution: project.videoResolution as string,
    };
    const done = await run(
      "confirm",
      () => postProjectConfirm(remoteId, body),
      () => setConfirmOpen(false),
    );
    if (!done) return;
    setConfirmOpen(false);
    await actions.onChanged().catch(() => undefined);
  }, [remoteId, busy, ending, project, run, actions]);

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
