import { useEffect, useLayoutEffect, useRef, useState, useSyncExternalStore } from "react";
import type { WorkspaceEpisode, WorkspaceProject } from "../../api";
import { useShellSession } from "../../ui";
import type { SheetState } from "./sheetState";
import { ProductionSync } from "./productionSync";

const noSubscription = () => () => {};

/** What the root knows of the episode; a change means the episode is worth reading again. */
function propsRevision(project: WorkspaceProject | null, episode: WorkspaceEpisode | null) {
  return JSON.stringify([
    episode?.remoteStatus ?? null,
    episode?.contentDirty ?? null,
    episode?.assemblyStatus ?? null,
    episode?.assembledVideoUrl ?? null,
    project?.remoteStatus ?? null,
  ]);
}

/**
 * The sync record of the episode the sheet shows: one per opening and episode, dropped when the
 * sheet closes or the episode changes, so that late answers never reach another episode.
 */
export function useProductionSync(
  open: boolean,
  project: WorkspaceProject | null,
  episode: WorkspaceEpisode | null,
): { sync: ProductionSync | null; state: SheetState | null } {
  const session = useShellSession();
  const episodeId = episode?.remoteId;
  const key =
    open && project && episodeId !== undefined
      ? `${session.sessionGeneration}:${project.remoteId ?? project.id}:${episodeId}`
      : null;

  const [current, setCurrent] = useState<{ key: string | null; sync: ProductionSync | null }>({
    key: null,
    sync: null,
  });
  let sync = current.sync;
  if (current.key !== key) {
    sync =
      key !== null && episodeId !== undefined
        ? new ProductionSync(key, episodeId, {
            onChanged: () => Promise.resolve(),
            onError: () => {},
          })
        : null;
    setCurrent({ key, sync });
  }

  // The record reaches the root through the newest host and project.
  const remoteId = project?.remoteId;
  useLayoutEffect(() => {
    sync?.setCallbacks({
      onChanged: () =>
        remoteId === undefined ? Promise.resolve() : session.refreshProject(remoteId),
      onError: session.onError,
    });
  });

  useEffect(() => {
    if (!sync) return undefined;
    void sync.start();
    return () => sync.dispose();
  }, [sync]);

  const revision = propsRevision(project, episode);
  const seenRevision = useRef({ sync, revision });
  useEffect(() => {
    const seen = seenRevision.current;
    seenRevision.current = { sync, revision };
    if (sync && seen.sync === sync && seen.revision !== revision) void sync.readEpisode();
  }, [sync, revision]);

  const state = useSyncExternalStore(
    sync ? sync.subscribe : noSubscription,
    () => sync?.state ?? null,
  );
  return { sync, state };
}
