import { useCallback, useMemo } from "react";
import type { WorkspaceSelection } from "../ui";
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

/** The host's selection part: made again only when something in it changed. */
export function useSelectionPart(
  workspace: WorkspaceState,
  chosen: ReturnType<typeof useSelection>,
  detail: WorkspaceSelection["detail"],
): WorkspaceSelection {
  const { project, episode, inspector, selectProject, selectEpisode, selectShot } = chosen;
  const { view, worksTypeFilter, projects, selectedShotId } = workspace;
  return useMemo(
    () => ({
      view,
      worksFilter: worksTypeFilter ?? "all",
      projects,
      project: project ?? null,
      episode: episode ?? null,
      shotId: selectedShotId,
      inspectorOpen: inspector.open,
      detail,
      selectProject,
      selectEpisode,
      selectShot,
      toggleInspector: inspector.toggle,
    }),
    [
      view,
      worksTypeFilter,
      projects,
      selectedShotId,
      project,
      episode,
      inspector.open,
      inspector.toggle,
      detail,
      selectProject,
      selectEpisode,
      selectShot,
    ],
  );
}
