import type {
  CloudEpisode,
  CloudProject,
  CloudStoryboard,
  EpisodeStep,
  EpisodeStepId,
  EpisodeStepState,
  ProjectDetail,
  ProjectStatusGroup,
  ShotStatus,
  WorkspaceEpisode,
  WorkspaceProject,
  WorkspaceShot,
} from "./models";
import { coverUrlOf } from "./shared";

// Turns service records into the view models every workspace screen reads, so that two screens
// never disagree about titles, dates, progress or status.

export const coverTints = ["ember", "noir", "jade", "paper"] as const;
export const shotVisuals = [
  "station",
  "window",
  "platform",
  "rain",
  "lantern",
  "mountain",
] as const;

const stepIds: readonly EpisodeStepId[] = ["script", "image", "video", "cut"];
const stepStates: readonly EpisodeStepState[] = ["idle", "running", "done", "needs_user"];

function pick<T>(table: readonly T[], id: unknown): T {
  const n = Math.abs(Number(id));
  return table[Number.isFinite(n) ? Math.floor(n) % table.length : 0];
}

function trimmed(value: unknown): string {
  return typeof value === "string" ? value.trim() : "";
}

function statusText(status: unknown): string {
  return typeof status === "string" ? status : "";
}

export function shortTitle(text: string | null | undefined, fallback: string): string {
  const title = trimmed(text);
  if (title === "") return fallback;
  return title.length > 42 ? `${title.slice(0, 39).trimEnd()}…` : title;
}

function parseDate(text: unknown): number {
  if (typeof text !== "string" || text.trim() === "") return Number.NaN;
  return Date.parse(text);
}

export function projectStatusGroup(status: unknown): ProjectStatusGroup {
  const s = statusText(status);
  if (s === "completed") return "finished";
  if (["outline_ready", "script_ready", "images_ready", "failed"].includes(s)) return "review";
  if (s.includes("generating") || s === "ongoing") return "working";
  return "draft";
}

export function projectProgressOf(status: unknown): number {
  const s = statusText(status);
  if (s === "completed") return 100;
  if (s === "images_ready") return 58;
  if (s === "script_ready") return 36;
  if (s === "outline_ready") return 18;
  if (s.includes("generating") || s === "ongoing") return 12;
  return 4;
}

export function episodeSteps(
  current: string,
  state: EpisodeStepState,
  progress?: number,
): EpisodeStep[] {
  const position = stepIds.indexOf(current as EpisodeStepId);
  return stepIds.map((id, index) => {
    const step: EpisodeStep = {
      id,
      eyebrow: `0${index + 1}`,
      label: id,
      state: position < 0 || index > position ? "idle" : index < position ? "done" : state,
    };
    if (index === position && progress !== undefined) step.progress = progress;
    return step;
  });
}

const stepNames: Record<string, EpisodeStepId> = {
  script: "script",
  "1": "script",
  image: "image",
  images: "image",
  board: "image",
  "2": "image",
  video: "video",
  videos: "video",
  shoot: "video",
  "3": "video",
  cut: "cut",
  film: "cut",
  done: "cut",
  assemble: "cut",
  assembly: "cut",
  "4": "cut",
};

export function episodeStepOf(
  step: unknown,
  episode: CloudEpisode,
  boards: readonly CloudStoryboard[],
): EpisodeStepId {
  if (typeof step === "number" && [1, 2, 3, 4].includes(step)) return stepIds[step - 1];
  if (typeof step === "string") {
    const name = step.toLowerCase();
    if (Object.hasOwn(stepNames, name)) return stepNames[name];
  }
  if (episode.status === "generating") return "script";
  if (boards.length === 0 || boards.some((b) => b.imageStatus !== "done")) return "image";
  if (boards.some((b) => b.videoStatus !== "done")) return "video";
  return "cut";
}

export function episodeStepState(state: unknown, episode: CloudEpisode): EpisodeStepState {
  if (stepStates.includes(state as EpisodeStepState)) return state as EpisodeStepState;
  return episode.status === "generating" ? "running" : "needs_user";
}

export function isScriptMissing(episode: CloudEpisode, count: number): boolean {
  return episode.status === "done" && count === 0 && trimmed(episode.errorMessage) !== "";
}

export function shotStatusOf(b: CloudStoryboard): ShotStatus {
  if (b.imageStatus === "pending" || b.videoStatus === "pending") return "rendering";
  if (b.videoStatus === "done") return "ready";
  if (b.imageStatus === "done") return "needs_review";
  return "empty";
}

export function dialogueText(b: CloudStoryboard): string | undefined {
  if (Array.isArray(b.dialogueLines) && b.dialogueLines.length > 0) {
    return b.dialogueLines.map((line) => `${line.speaker}: ${line.text}`).join("\n");
  }
  return trimmed(b.dialogue) || undefined;
}

export function shotFromStoryboard(b: CloudStoryboard): WorkspaceShot {
  const shot: WorkspaceShot = {
    id: `cloud-board-${b.id}`,
    remoteId: b.id,
    boardNo: b.boardNo,
    title: shortTitle(b.scene != null ? b.scene : b.videoDesc, `#${b.boardNo}`),
    scene: trimmed(b.videoDesc) || trimmed(b.scene),
    dialogue: dialogueText(b),
    durationSec: b.shotDurationSec || b.durationSec || 0,
    framing: trimmed(b.shotType) || "—",
    movement: trimmed(b.cameraMove) || "—",
    status: shotStatusOf(b),
    visual: pick(shotVisuals, b.id),
    imageUrl: b.imageUrl,
    imageStatus: b.imageStatus,
    videoUrl: b.videoUrl,
    videoStatus: b.videoStatus,
    progress: b.videoStatus === "pending" ? b.videoProgress : b.imageProgress,
    starred: b.starred,
    userUploaded: b.userUploaded,
    segmentGroup: b.segmentGroup,
  };
  if (b.dialogueLines !== undefined) shot.dialogueLines = b.dialogueLines;
  return shot;
}

export function placeholderEpisodes(
  p: Pick<CloudProject, "id" | "episodeCount" | "status" | "synopsis">,
): WorkspaceEpisode[] {
  const count = Math.max(1, Number(p.episodeCount) || 0);
  const state = statusText(p.status).includes("generating") ? "running" : "needs_user";
  return Array.from({ length: count }, (_, index) => ({
    id: `cloud-${p.id}-episode-${index + 1}`,
    episodeNo: index + 1,
    title: `#${index + 1}`,
    synopsis: trimmed(p.synopsis),
    durationSec: 0,
    shots: [],
    steps: episodeSteps("script", state),
  }));
}

export function episodeFromCloud(
  e: CloudEpisode,
  storyboards: readonly CloudStoryboard[],
): WorkspaceEpisode {
  const boards = storyboards.filter((b) => b.episodeId === e.id);
  const missing = isScriptMissing(e, boards.length);
  const step = missing ? "script" : episodeStepOf(e.step, e, boards);
  const state = missing ? "needs_user" : episodeStepState(e.stepState, e);
  const total = Number(e.stepProgress?.total);
  const progress =
    e.stepProgress && total > 0
      ? Math.round(((Number(e.stepProgress.done) || 0) / total) * 100)
      : undefined;
  const episode: WorkspaceEpisode = {
    id: `cloud-episode-${e.id}`,
    remoteId: e.id,
    episodeNo: e.episodeNo,
    title: shortTitle(e.title, `#${e.episodeNo}`),
    synopsis: trimmed(e.synopsis),
    steps: episodeSteps(step, state, progress),
    shots: boards.map(shotFromStoryboard).sort((a, b) => a.boardNo - b.boardNo),
    durationSec:
      e.assembledDurationSec != null
        ? e.assembledDurationSec
        : boards.reduce((sum, b) => sum + (Number(b.durationSec) || 0), 0),
    contentDirty: e.contentDirty,
    assembledVideoUrl: e.assembledVideoUrl,
    subtitleSrt: e.subtitleSrt,
    subtitleVtt: e.subtitleVtt,
    assemblyStatus: e.assemblyStatus,
    remoteStatus: e.status,
  };
  if (missing) episode.scriptMissing = true;
  return episode;
}

export function projectFromCloud(p: CloudProject): WorkspaceProject {
  const updatedAtMs = parseDate(p.updatedAt);
  return {
    id: `cloud-${p.id}`,
    remoteId: p.id,
    origin: "cloud",
    title: shortTitle(p.title, `Sorvanta · ${p.id}`),
    logline: trimmed(p.synopsis) || trimmed(p.inputText),
    status: projectStatusGroup(p.status),
    format: p.storyFormat === "serial" || Number(p.episodeCount) > 1 ? "Series" : "Short film",
    aspectRatio: p.videoRatio === "16:9" ? "16:9" : "9:16",
    artStyle: p.artStyle,
    updatedAtMs: Number.isNaN(updatedAtMs) ? 0 : updatedAtMs,
    progress: projectProgressOf(p.status),
    cover: pick(coverTints, p.id),
    coverUrl: p.coverUrl,
    episodes: placeholderEpisodes(p),
    remoteStatus: p.status,
    workflow: p.workflow ?? "step",
    canAddEpisode: p.canAddEpisode,
    collectionId: p.collectionId,
    language: p.lang,
    recommendedTone: p.recommendedTone,
    tone: p.tone,
    videoDuration: p.videoDuration,
    videoAudio: p.videoAudio,
    videoProvider: p.videoProvider,
    videoResolution: p.videoResolution,
    outline: p.outline,
    remoteErrorMessage: p.errorMessage,
  };
}

/** Each detail answer mapped so far: a repeated answer is the same object and maps to the same project. */
const projectsOfDetails = new WeakMap<ProjectDetail, WorkspaceProject>();

export function projectFromDetail(d: ProjectDetail): WorkspaceProject {
  const known = projectsOfDetails.get(d);
  if (known) return known;
  const project = mapDetail(d);
  projectsOfDetails.set(d, project);
  return project;
}

function mapDetail(d: ProjectDetail): WorkspaceProject {
  const project = projectFromCloud(d.project);
  const storyboards = Array.isArray(d.storyboards) ? d.storyboards : [];
  const episodes = Array.isArray(d.episodes) ? d.episodes : [];
  // Each episode is handed its own boards, so a long series is walked once, not once an episode.
  const boardsOf = new Map<unknown, CloudStoryboard[]>();
  for (const board of storyboards) {
    const boards = boardsOf.get(board.episodeId);
    if (boards) boards.push(board);
    else boardsOf.set(board.episodeId, [board]);
  }
  project.episodes = episodes
    .map((episode) => episodeFromCloud(episode, boardsOf.get(episode.id) ?? []))
    .sort((a, b) => a.episodeNo - b.episodeNo);
  project.characters = Array.isArray(d.characters) ? d.characters : [];
  project.outline = d.project.outline;
  project.scriptPayable = d.scriptPayable ?? null;
  const percent = Number(d.progress?.percent) || projectProgressOf(d.project.status);
  project.progress = Math.min(100, Math.max(0, Math.round(percent)));
  project.coverUrl = coverUrlOf(project);
  return project;
}

/** The root keeps polling a project while this holds. */
export function isDetailGenerating(d: ProjectDetail): boolean {
  if (d.progress?.generating === true) return true;
  const boards = Array.isArray(d.storyboards) ? d.storyboards : [];
  if (boards.some((b) => b.imageStatus === "pending" || b.videoStatus === "pending")) return true;
  const episodes = Array.isArray(d.episodes) ? d.episodes : [];
  return episodes.some((e) => e.assemblyStatus === "pending" || e.assemblyStatus === "processing");
}
