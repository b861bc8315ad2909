import { placeholderEpisodes } from "../api/mappers";
import type { WorkspaceEpisode, WorkspaceProject, WorkspaceShot } from "../api/models";
import { keepUnchanged, type WorkspaceView, type WorksTypeFilter } from "../ui";
import { isView } from "./views";

export type { WorkspaceView, WorksTypeFilter } from "../ui";

export interface WorkspaceState {
  view: WorkspaceView;
  projects: WorkspaceProject[];
  selectedProjectId: string;
  selectedEpisodeId: string;
  selectedShotId: string | null;
  inspectorOpen: boolean;
  worksTypeFilter?: WorksTypeFilter;
}

export type WorkspaceAction =
  | { type: "select-view"; view: WorkspaceView }
  | { type: "select-works"; filter: WorksTypeFilter }
  | { type: "select-project"; projectId: string }
  | { type: "select-episode"; episodeId: string }
  | { type: "select-shot"; shotId: string | null }
  | { type: "toggle-inspector" }
  | { type: "create-project"; project: WorkspaceProject }
  | { type: "sync-cloud-projects"; projects: WorkspaceProject[] }
  | { type: "upsert-project"; project: WorkspaceProject };

/** The fields of a creation request that a local draft keeps. */
export interface LocalDraftRequest {
  idea: string;
  format: WorkspaceProject["format"];
  aspectRatio: WorkspaceProject["aspectRatio"];
  artStyle: string;
}

export const workspaceStorageKey = "sorvanta.desktop.workspace.v1";

export const initialWorkspace: WorkspaceState = {
  view: "studio",
  projects: [],
  selectedProjectId: "",
  selectedEpisodeId: "",
  selectedShotId: null,
  inspectorOpen: true,
};

const titleLimit = 34;
const sentenceEnd = /[.!?。！？]/;

export function normalizeView(value: unknown): WorkspaceView {
  if (value === "exports") return "projects";
  return isView(value) ? value : "studio";
}

export function normalizeWorksFilter(value: unknown): WorksTypeFilter {
  return value === "drama" || value === "clip" || value === "collections" ? value : "all";
}

/** Cuts by code points so that a title never ends in half a surrogate pair. */
export function draftTitle(logline: string): string {
  const source = logline.split(sentenceEnd)[0].trim() || "Untitled story";
  const points = Array.from(source);
  if (points.length <= titleLimit) return source;
  const head = points.slice(0, titleLimit).join("");
  const lastBlank = head.search(/\s+\S*$/);
  const cut = lastBlank > 0 ? head.slice(0, lastBlank) : head;
  return `${cut.trimEnd()}…`;
}

export function createLocalDraft(request: LocalDraftRequest, now: number): WorkspaceProject {
  const logline = request.idea.trim();
  const id = `local-${now}`;
  return {
    id,
    origin: "local",
    title: draftTitle(logline),
    logline,
    status: "draft",
    format: request.format,
    aspectRatio: request.aspectRatio,
    artStyle: request.artStyle,
    updatedAtMs: now,
    progress: 4,
    cover: "noir",
    episodes: [
      {
        id: `${id}-episode-1`,
        episodeNo: 1,
        title: "Episode 1",
        synopsis: "The creative brief is saved locally and ready for script generation.",
        durationSec: 0,
        shots: [],
        steps: [
          { id: "script", label: "Script", eyebrow: "01", state: "needs_user" },
          { id: "image", label: "Frames", eyebrow: "02", state: "idle" },
          { id: "video", label: "Motion", eyebrow: "03", state: "idle" },
          { id: "cut", label: "Final cut", eyebrow: "04", state: "idle" },
        ],
      },
    ],
  };
}

interface Selection {
  selectedProjectId: string;
  selectedEpisodeId: string;
  selectedShotId: string | null;
}

/** Points the three ids at existing items: the wanted one where present, else the first. */
function resolveSelection(
  projects: WorkspaceProject[],
  projectId: unknown,
  episodeId: unknown,
  shotId: unknown,
): Selection {
  const project = projects.find((item) => item.id === projectId) ?? projects[0];
  const episode: WorkspaceEpisode | undefined =
    project?.episodes.find((item) => item.id === episodeId) ?? project?.episodes[0];
  const shot: WorkspaceShot | undefined =
    episode?.shots.find((item) => item.id === shotId) ?? episode?.shots[0];
  return {
    selectedProjectId: project?.id ?? "",
    selectedEpisodeId: episode?.id ?? "",
    selectedShotId: shot?.id ?? null,
  };
}

/** The state with another project list; the selection stays where it still points. */
function withProjects(state: WorkspaceState, projects: WorkspaceProject[]): WorkspaceState {
  return {
    ...state,
    projects,
    ...resolveSelection(
      projects,
      state.selectedProjectId,
      state.selectedEpisodeId,
      state.selectedShotId,
    ),
  };
}

function firstOf(
  project: WorkspaceProject,
): Pick<Selection, "selectedEpisodeId" | "selectedShotId"> {
  const episode = project.episodes[0];
  return { selectedEpisodeId: episode?.id ?? "", selectedShotId: episode?.shots[0]?.id ?? null };
}

/** A project that a detail read has filled: its episodes and progress outrank a list entry. */
function wasReadInDetail(project: WorkspaceProject): boolean {
  return (
    project.characters !== undefined || project.episodes.some((episode) => episode.remoteId != null)
  );
}

/**
 * A project read in detail, back in its list entry's form (placeholder episodes, no characters),
 * so that the page holds the episodes and shots of the projects in view only, not of every
 * project opened since start. Selecting it again reads its detail again.
 */
function withoutDetail(project: WorkspaceProject): WorkspaceProject {
  if (project.remoteId == null || !wasReadInDetail(project)) return project;
  const summary: WorkspaceProject = {
    ...project,
    episodes: placeholderEpisodes({
      id: project.remoteId,
      episodeCount: project.episodes.length,
      status: project.remoteStatus ?? "",
      synopsis: project.logline,
    }),
  };
  delete summary.characters;
  delete summary.scriptPayable;
  return summary;
}

function mergeListEntry(old: WorkspaceProject, fresh: WorkspaceProject): WorkspaceProject {
  if (!wasReadInDetail(old)) return fresh;
  return {
    ...old,
    ...fresh,
    episodes: old.episodes,
    progress: old.progress,
    coverUrl: fresh.coverUrl ?? old.coverUrl,
  };
}

export function workspaceReducer(state: WorkspaceState, action: WorkspaceAction): WorkspaceState {
  switch (action.type) {
    case "select-view":
      return { ...state, view: action.view };
    case "select-works":
      return { ...state, view: "projects", worksTypeFilter: action.filter };
    case "select-project": {
      const project = state.projects.find((item) => item.id === action.projectId);
      if (!project) return state;
      // The project left keeps its detail, so going back and forth between two stays instant.
      const kept = [project.id, state.selectedProjectId];
      const projects = state.projects.map((item) =>
        kept.includes(item.id) ? item : withoutDetail(item),
      );
      return {
        ...state,
        view: "studio",
        projects,
        selectedProjectId: project.id,
        ...firstOf(project),
      };
    }
    case "select-episode": {
      const project = state.projects.find((item) => item.id === state.selectedProjectId);
      const episode = project?.episodes.find((item) => item.id === action.episodeId);
      if (!episode) return state;
      return {
        ...state,
        selectedEpisodeId: episode.id,
        selectedShotId: episode.shots[0]?.id ?? null,
      };
    }
    case "select-shot":
      return {
        ...state,
        selectedShotId: action.shotId,
        inspectorOpen: action.shotId === null ? state.inspectorOpen : true,
      };
    case "toggle-inspector":
      return { ...state, inspectorOpen: !state.inspectorOpen };
    case "create-project": {
      const episode = action.project.episodes[0];
      return {
        ...state,
        view: "studio",
        projects: [action.project, ...state.projects],
        selectedProjectId: action.project.id,
        selectedEpisodeId: episode?.id ?? "",
        selectedShotId: null,
      };
    }
    case "sync-cloud-projects": {
      const current = new Map(state.projects.map((project) => [project.id, project]));
      const cloud = action.projects.map((project) => {
        const old = current.get(project.id);
        return old ? mergeListEntry(old, project) : project;
      });
      const drafts = state.projects.filter((project) => project.origin === "local");
      return unlessUnchanged(state, withProjects(state, [...cloud, ...drafts]));
    }
    case "upsert-project": {
      const index = state.projects.findIndex((project) => project.id === action.project.id);
      const projects =
        index >= 0
          ? state.projects.map((project, at) => (at === index ? action.project : project))
          : [action.project, ...state.projects];
      if (index >= 0 && state.selectedProjectId !== action.project.id) {
        return unlessUnchanged(state, { ...state, projects });
      }
      return unlessUnchanged(state, {
        ...state,
        projects,
        ...resolveSelection(
          [action.project],
          action.project.id,
          state.selectedEpisodeId,
          state.selectedShotId,
        ),
      });
    }
  }
}

/**
 * The state as it was when the next one holds the same projects and selection: an answer equal
 * to what is shown renders nothing. Unchanged projects keep their objects, so memoised rows and
 * cards skip them.
 */
function unlessUnchanged(state: WorkspaceState, next: WorkspaceState): WorkspaceState {
  const shown = new Map(state.projects.map((project) => [project.id, project]));
  const kept = next.projects.map((project) => {
    const old = shown.get(project.id);
    return old ? keepUnchanged(old, project) : project;
  });
  const projects =
    kept.length === state.projects.length &&
    kept.every((project, at) => project === state.projects[at])
      ? state.projects
      : kept;
  const same =
    projects === state.projects &&
    next.selectedProjectId === state.selectedProjectId &&
    next.selectedEpisodeId === state.selectedEpisodeId &&
    next.selectedShotId === state.selectedShotId;
  return same ? state : { ...next, projects };
}

const isRecord = (value: unknown): value is Record<string, unknown> =>
  typeof value === "object" && value !== null && !Array.isArray(value);
const isText = (value: unknown): value is string => typeof value === "string";

function isValidStep(value: unknown): boolean {
  return isRecord(value) && isText(value.id) && isText(value.label) && isText(value.state);
}

function isValidShot(value: unknown): boolean {
  return isRecord(value) && isText(value.id) && isText(value.title);
}

function isValidEpisode(value: unknown): boolean {
  return (
    isRecord(value) &&
    isText(value.id) &&
    isText(value.title) &&
    Array.isArray(value.steps) &&
    value.steps.every(isValidStep) &&
    Array.isArray(value.shots) &&
    value.shots.every(isValidShot)
  );
}

/**
 * Each stored draft is checked on its own, so one damaged record is dropped without taking the
 * other drafts with it, and no screen later trips over a missing list.
 */
function isValidStoredDraft(value: unknown): value is WorkspaceProject {
  return (
    isRecord(value) &&
    isText(value.id) &&
    value.origin !== "sample" &&
    value.origin !== "cloud" &&
    !value.id.startsWith("demo-") &&
    isText(value.title) &&
    isText(value.logline) &&
    isText(value.status) &&
    typeof value.progress === "number" &&
    Array.isArray(value.episodes) &&
    value.episodes.every(isValidEpisode)
  );
}

function readStored(storage: Storage): unknown {
  try {
    const text = storage.getItem(workspaceStorageKey);
    return text ? JSON.parse(text) : null;
  } catch {
    return null;
  }
}

export function loadWorkspace(storage: Storage): WorkspaceState {
  const stored = readStored(storage);
  if (!isRecord(stored) || !Array.isArray(stored.projects)) return initialWorkspace;
  const projects = stored.projects.filter(isValidStoredDraft);
  return {
    view: normalizeView(stored.view),
    projects,
    ...resolveSelection(
      projects,
      stored.selectedProjectId,
      stored.selectedEpisodeId,
      stored.selectedShotId,
    ),
    inspectorOpen: typeof stored.inspectorOpen === "boolean" ? stored.inspectorOpen : true,
    worksTypeFilter:
      stored.view === "exports" ? "clip" : normalizeWorksFilter(stored.worksTypeFilter),
  };
}

/** Cloud projects are read again after sign-in, so only the local drafts are kept. */
export function storedForm(state: WorkspaceState): WorkspaceState {
  const projects = state.projects.filter(
    (project) => project.origin !== "cloud" && (project.origin as string) !== "sample",
  );
  return withProjects(state, projects);
}

/** Throws when the storage refuses the write; the caller decides whether that matters. */
export function saveWorkspace(storage: Storage, state: WorkspaceState): void {
  storage.setItem(workspaceStorageKey, JSON.stringify(storedForm(state)));
}
