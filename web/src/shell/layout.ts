import type { WorkspaceEpisode, WorkspaceProject } from "../api/models";
import { viewRow } from "./views";
import type { WorkspaceView } from "./workspace";

/** The outline is still being written or waits for review, or failed before any episode. */
export function showsOutlineReview(project: WorkspaceProject): boolean {
  if (project.remoteId == null) return false;
  const status = project.remoteStatus;
  if (status === "outline_generating" || status === "outline_ready") return true;
  return status === "failed" && project.characters !== undefined && project.episodes.length === 0;
}

interface LayoutInput {
  view: WorkspaceView;
  project: WorkspaceProject | undefined;
  episode: WorkspaceEpisode | undefined;
  inspectorOpen: boolean;
}

/** How the window is laid out: the outline phase, a wide view without the rail, the root's classes. */
export function shellLayout({ view, project, episode, inspectorOpen }: LayoutInput) {
  const outlinePhase = project ? showsOutlineReview(project) : false;
  const showsInspector =
    view === "studio" && !!project && !!episode && !outlinePhase && inspectorOpen;
  const wide = viewRow(view).wide;
  const className = ["app-shell", showsInspector && "has-inspector", wide && "wide-workspace"]
    .filter(Boolean)
    .join(" ");
  return { outlinePhase, wide, className };
}
