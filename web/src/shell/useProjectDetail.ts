import { useCallback, useEffect, useLayoutEffect, useRef, useState } from "react";
import { useTranslation } from "react-i18next";
import { getProject, isDetailGenerating, projectFromDetail, SorvantaApiError } from "../api";
import type { WorkspaceEpisode, WorkspaceProject } from "../api/models";
import { startDetailChain } from "./detailPolling";
import type { Session } from "./useSession";
import type { WorkspaceAction, WorkspaceView } from "./workspace";

/** After a change of its own, a project is read every few seconds for this long. */
export const fastPollWindow = 45_000;

interface DetailState {
  projectId: string;
  state: "loading" | "ready" | "error";
}

/**
 * The detail read's own state, made before the session that resets it: the shown state, the
 * read sequence that drops old answers, the restart tick and the fast-poll deadline.
 */
export function useDetailState() {
  const [shown, setShown] = useState<DetailState | null>(null);
  const newest = useRef(shown);
  // A state equal to the newest one is not set again, so an unchanged poll renders nothing.
  const set = useCallback((next: DetailState | null) => {
    const current = newest.current;
    if (
      current === next ||
      (current && next && current.projectId === next.projectId && current.state === next.state)
    )
      return;
    newest.current = next;
    setShown(next);
  }, []);
  const [tick, setTick] = useState(0);
  const sequence = useRef(0);
  const fastPollDeadline = useRef(0);

  /** A sign-in change began: answers on their way belong to the old session. */
  const forget = useCallback(() => {
    sequence.current += 1;
    set(null);
  }, [set]);
  /** Reads the selected project again now. */
  const restart = useCallback(() => setTick((value) => value + 1), []);
  /** Reads again now and keeps polling closely for a while (after a change of our own). */
  const followClosely = useCallback(() => {
    fastPollDeadline.current = Date.now() + fastPollWindow;
    setTick((value) => value + 1);
  }, []);

  /** Numbers a new read; only the newest may apply its answers. */
  const beginRead = useCallback(() => ++sequence.current, []);
  const isNewestRead = useCallback((read: number) => sequence.current === read, []);
  const pollsFastUntil = useCallback(() => fastPollDeadline.current, []);

  return {
    shown,
    set,
    tick,
    forget,
    restart,
    followClosely,
    beginRead,
    isNewestRead,
    pollsFastUntil,
  };
}

export type DetailStateHandle = ReturnType<typeof useDetailState>;

interface ProjectDetailOptions {
  state: DetailStateHandle;
  session: Session;
  view: WorkspaceView;
  project: WorkspaceProject | undefined;
  episode: WorkspaceEpisode | undefined;
  language: string;
  dispatch: (action: WorkspaceAction) => void;
  syncCloudProjects: (options?: { announce?: boolean }) => Promise<void>;
  showStatus: (text: string) => void;
}

/**
 * The selected project's detail: read when the selection, view, session or language changes and
 * polled while something generates; `refreshProject` and `refreshDetail` read it on request.
 */
export function useProjectDetail(options: ProjectDetailOptions) {
  const { state, session, view, project, episode, language, dispatch, showStatus } = options;
  const { guard, connected, generation, forceSignOut, handleApiError } = session;
  const { t } = useTranslation();
  const syncRef = useRef(options.syncCloudProjects);
  useLayoutEffect(() => {
    syncRef.current = options.syncCloudProjects;
  });

  // Answers read the newest values through these refs, so they are written while rendering.
  /* eslint-disable react-hooks/refs */
  const shownEpisodeRef = useRef<WorkspaceEpisode | undefined>(undefined);
  shownEpisodeRef.current = episode;

  // The selection revision: raised whenever the selected project, episode or view differs from
  // the previous render, so detail answers for an old selection are dropped. The episode counts
  // by its number: a placeholder replaced by the episode its detail read brought is no new
  // selection, and reading the detail again for it would double every project's first read.
  const selectionRevision = useRef({ projectId: "", episodeNo: -1, view: "", revision: 0 });
  const episodeNo = episode?.episodeNo ?? -1;
  {
    const current = selectionRevision.current;
    const projectId = project?.id ?? "";
    if (
      current.projectId !== projectId ||
      current.episodeNo !== episodeNo ||
      current.view !== view
    ) {
      selectionRevision.current = {
        projectId,
        episodeNo,
        view,
        revision: current.revision + 1,
      };
    }
  }
  /* eslint-enable react-hooks/refs */

  const remoteId = project?.remoteId;
  const projectKey = project?.id;
  useEffect(() => {
    if (!connected || remoteId == null || !projectKey) return undefined;
    if (!guard.isCurrent(generation)) return undefined;
    const revision = selectionRevision.current.revision;
    const sequence = state.beginRead();
    const projectId = projectKey;
    let answered = false;
    return startDetailChain({
      read: () => getProject(remoteId),
      mayApply: () =>
        guard.isCurrent(generation) &&
        state.isNewestRead(sequence) &&
        selectionRevision.current.revision === revision,
      // Only an episode without shots shows that its detail is being read; with shots on the
      // board a repeated read leaves the state alone, so an unchanged answer renders nothing.
      onLoading: () => {
        if (!answered || !shownEpisodeRef.current?.shots.length) {
          state.set({ projectId, state: "loading" });
        }
      },
      onDetail: (detail) => {
        answered = true;
        dispatch({ type: "upsert-project", project: projectFromDetail(detail) });
        state.set({ projectId, state: "ready" });
      },
      isGenerating: isDetailGenerating,
      fastPollDeadline: state.pollsFastUntil,
      onSettled: () => void syncRef.current({ announce: false }),
      onFailure: (error) => {
        state.set({ projectId, state: "error" });
        if (error instanceof SorvantaApiError && error.code === 401) void forceSignOut(generation);
        else showStatus(t("studioEmpty.states.cloudReadFailed.body"));
      },
      onReconnecting: (reconnecting) => {
        if (reconnecting) showStatus(t("follow.reconnecting"));
      },
    });
    // The view and the language are restart triggers only; the handlers are read when an answer
    // arrives, so a new handler does not restart the chain.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [connected, projectKey, remoteId, episodeNo, view, state.tick, generation, language]);

  const { followClosely } = state;
  const refreshProject = useCallback(
    async (id: number): Promise<void> => {
      const forGeneration = generation;
      if (!guard.isCurrent(forGeneration)) return;
      try {
        const detail = await getProject(id);
        if (!guard.isCurrent(forGeneration)) return;
        dispatch({ type: "upsert-project", project: projectFromDetail(detail) });
        followClosely();
      } catch (error) {
        if (!guard.isCurrent(forGeneration)) return;
        handleApiError(error);
        throw error;
      }
    },
    [generation, guard, handleApiError, dispatch, followClosely],
  );

  // A read of the selected project's detail on request; one that is already running answers it.
  // It reads the newest selection when pressed, so it stays the same while the selection moves.
  const { shown, set, restart } = state;
  const newest = useRef({ project, shown });
  useLayoutEffect(() => {
    newest.current = { project, shown };
  });
  const refreshDetail = useCallback(() => {
    const { project: selected, shown: now } = newest.current;
    if (!guard.isCurrent(generation) || selected?.remoteId == null) return;
    if (now?.projectId === selected.id && now.state === "loading") return;
    set({ projectId: selected.id, state: "loading" });
    restart();
  }, [guard, generation, set, restart]);

  const detail = project && shown?.projectId === project.id ? shown.state : null;
  return { detail, refreshProject, refreshDetail };
}
