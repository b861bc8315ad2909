import { useCallback } from "react";
import { useInspectorFold } from "./useInspectorFold";
import type { WorkspaceAction, WorkspaceState } from "./workspace";

/**
 * The selected project and episode (the first of each when the saved one is gone) and the
 * actions that move them; the actions are stable, so memoised cards and tabs do not draw again
 * when anything else moves.
 */
export function useSelection(
  workspace: WorkspaceState,
  dispatch: (action: WorkspaceAction) => void,
) {
  const project =
    workspace.projects.find((candidate) => candidate.id === workspace.selectedProjectId) ??
    workspace.projects[0];
  const episode =
    project?.episodes.find((candidate) => candidate.id === workspace.selectedEpisodeId) ??
    project?.episodes[0];
  const selectProject = useCallback(
    (projectId: string) => dispatch({ type: "select-project", projectId }),
    [dispatch],
  );
  const selectEpisode = useCallback(
    (episodeId: string) => dispatch({ type: "select-episode", episodeId }),
    [dispatch],
  );
  const selectShot = useCallback(
    (shotId: string | null) => dispatch({ type: "select-shot", shotId }),
    [dispatch],
  );
  const toggleRememberedInspector = useCallback(
    () => dispatch({ type: "toggle-inspector" }),
    [dispatch],
  );
  const inspector = useInspectorFold(workspace.inspectorOpen, toggleRememberedInspector);
  return { project, episode, selectProject, selectEpisode, selectShot, inspector };
}
