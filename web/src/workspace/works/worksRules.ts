import type { WorkspaceProject } from "../../api/models";
import type { ClipTask } from "../../api/types";
import type { WorksTypeFilter } from "../../ui";

/** One grid entry of the works view, with the time it sorts by. */
export type WorkItem =
  | { kind: "drama"; project: WorkspaceProject; time: number }
  | { kind: "clip"; clip: ClipTask; time: number };

export type StatusFilter = "all" | "working" | "review" | "finished";

/** Clip history pages are asked for this many entries at a time. */
export const HISTORY_PAGE_SIZE = 50;
/** How long the view waits before looking again at clips still being made. */
export const HISTORY_CHECK_MS = 6000;

const parsedTime = (text: string | null | undefined) => {
  const time = Date.parse(text ?? "");
  return Number.isFinite(time) ? time : 0;
};

export const isClipActive = (clip: Pick<ClipTask, "status">) =>
  clip.status === 0 || clip.status === 1;

const isClipFinal = (clip: Pick<ClipTask, "status">) => clip.status === 2 || clip.status === -1;

/** A clip never goes back from finished or failed to queued or running. */
export function newerClip(known: ClipTask | undefined, incoming: ClipTask): ClipTask {
  return known && isClipFinal(known) && isClipActive(incoming) ? known : incoming;
}

/** Every drama, then every clip, newest first; equal times keep that order. */
export function mergeWorks(
  projects: readonly WorkspaceProject[],
  clips: readonly ClipTask[],
): WorkItem[] {
  const dramas: WorkItem[] = projects.map((project) => ({
    kind: "drama",
    project,
    time: Number.isFinite(project.updatedAtMs) ? project.updatedAtMs : 0,
  }));
  const shorts: WorkItem[] = clips.map((clip) => ({
    kind: "clip",
    clip,
    time: parsedTime(clip.createdAt),
  }));
  return [...dramas, ...shorts].sort((a, b) => b.time - a.time);
}

export function isWorkRunning(item: WorkItem): boolean {
  return item.kind === "clip" ? isClipActive(item.clip) : item.project.status === "working";
}

/**
 * Folds newly read clips into the list. A clip known as finished stays finished, removed ids
 * never come back, and the followed task (unless removed) leads the list.
 */
export function mergeClipHistory(
  current: readonly ClipTask[],
  incoming: readonly ClipTask[],
  focused: ClipTask | null,
  removed: ReadonlySet<number>,
  newInFront: boolean,
  keepCurrent = true,
): ClipTask[] {
  const byId = new Map(current.map((clip) => [clip.id, clip]));
  for (const clip of incoming) byId.set(clip.id, newerClip(byId.get(clip.id), clip));
  const incomingIds = incoming.map((clip) => clip.id);
  const currentIds = current.map((clip) => clip.id);
  const order = !keepCurrent
    ? incomingIds
    : newInFront
      ? [...incomingIds, ...currentIds]
      : [...currentIds, ...incomingIds];
  const lead = focused && !removed.has(focused.id) ? focused : null;
  if (lead) {
    // The latest version known here wins, unless only the given one has finished.
    const known = byId.get(lead.id);
    byId.set(lead.id, known ? newerClip(lead, known) : lead);
  }
  const ids = lead ? [lead.id, ...order] : order;
  const seen = new Set<number>();
  const list: ClipTask[] = [];
  for (const id of ids) {
    if (seen.has(id) || removed.has(id)) continue;
    seen.add(id);
    list.push(byId.get(id)!);
  }
  return list;
}

/** The works the grid shows for a type and a status filter. */
export function visibleWorks(
  items: readonly WorkItem[],
  typeFilter: WorksTypeFilter,
  statusFilter: StatusFilter,
): WorkItem[] {
  switch (typeFilter) {
    case "collections":
      return [];
    case "drama":
      return items.filter(
        (item) =>
          item.kind === "drama" && (statusFilter === "all" || item.project.status === statusFilter),
      );
    case "clip":
      return items.filter((item) => item.kind === "clip");
    default:
      return statusFilter === "working" ? items.filter(isWorkRunning) : [...items];
  }
}

/** The status choices offered beside a type; "all" is what pressing the active one returns to. */
export function statusChoices(typeFilter: WorksTypeFilter): StatusFilter[] {
  if (typeFilter === "all") return ["working"];
  if (typeFilter === "drama") return ["working", "review", "finished"];
  return [];
}

export interface CountInput {
  projects: number;
  clips: number;
  connected: boolean;
  moreHistory: boolean;
  collections: number;
  collectionsLoading: boolean;
  collectionsError: boolean;
}

/** The count shown on each type button. */
export function typeCounts(input: CountInput): Record<WorksTypeFilter, string> {
  const more = input.moreHistory ? "+" : "";
  return {
    all: `${input.projects + input.clips}${more}`,
    drama: String(input.projects),
    clip: input.connected ? `${input.clips}${more}` : "—",
    collections:
      !input.connected || input.collectionsError
        ? "—"
        : input.collectionsLoading
          ? "…"
          : String(input.collections),
  };
}
