import type { CloudStoryboard, EpisodeDetail } from "../../api";

/** Project statuses under which an episode's images and videos may be made. */
export const mediaReadyStatuses: readonly string[] = [
  "script_ready",
  "images_generating",
  "images_ready",
  "videos_generating",
  "generating",
  "ongoing",
  "completed",
];

export const SCRIPT_LIMIT = 5000;

export type OperationAction = "apply" | "rewrite" | "revert" | "retake" | "media" | "assembly";
export type OperationKind = "script" | "media" | "assembly" | "sync";

export function operationKindOf(action: OperationAction): OperationKind {
  if (action === "apply" || action === "rewrite") return "script";
  if (action === "retake" || action === "media") return "media";
  if (action === "assembly") return "assembly";
  return "sync";
}

const isBlank = (value: string | null | undefined) => !value || value.trim() === "";
const failedStatuses = ["failed", "failed_credits"];
const isAssembling = (status: string | null | undefined) =>
  status === "pending" || status === "processing";

function anyBoard(detail: EpisodeDetail, test: (status: string | null | undefined) => boolean) {
  return detail.storyboards.some((board) => test(board.imageStatus) || test(board.videoStatus));
}

export function isEpisodeBusy(detail: EpisodeDetail | null): boolean {
  if (!detail) return false;
  return (
    detail.episode.status === "generating" ||
    anyBoard(detail, (status) => status === "pending") ||
    isAssembling(detail.episode.assemblyStatus)
  );
}

export function isScriptRolledBack(detail: EpisodeDetail): boolean {
  return detail.episode.status === "done" && !isBlank(detail.episode.errorMessage);
}

export function isScriptUnusable(detail: EpisodeDetail): boolean {
  const { status, content } = detail.episode;
  if (status === "generating") return false;
  return failedStatuses.includes(status) || isBlank(content);
}

export function scriptUnusableMessage(detail: EpisodeDetail): string {
  return isBlank(detail.episode.content)
    ? "productionStatus.scriptMissing"
    : "productionStatus.scriptFailed";
}

export function isKindPending(kind: OperationKind, detail: EpisodeDetail): boolean {
  if (kind === "script") return detail.episode.status === "generating";
  if (kind === "assembly") return isAssembling(detail.episode.assemblyStatus);
  if (kind === "media") return anyBoard(detail, (status) => status === "pending");
  return false;
}

/**
 * What has failed in the episode, one marker per failed thing of the kind. Comparing these with
 * the markers at an operation's start keeps old failures from being pinned on it.
 */
export function failureMarkers(kind: OperationKind, detail: EpisodeDetail): string[] {
  if (kind === "script") {
    const failed = failedStatuses.includes(detail.episode.status) || isScriptRolledBack(detail);
    return failed ? ["script"] : [];
  }
  if (kind === "assembly") return detail.episode.assemblyStatus === "failed" ? ["assembly"] : [];
  if (kind === "media") {
    return detail.storyboards.flatMap((board) => [
      ...(failedStatuses.includes(board.imageStatus ?? "") ? [`image:${board.id}`] : []),
      ...(failedStatuses.includes(board.videoStatus ?? "") ? [`video:${board.id}`] : []),
    ]);
  }
  return [];
}

/** Markers of things that are at work now; a failure seen again after them is a new one. */
export function workingMarkers(kind: OperationKind, detail: EpisodeDetail): string[] {
  if (kind === "script") return detail.episode.status === "generating" ? ["script"] : [];
  if (kind === "assembly") return isAssembling(detail.episode.assemblyStatus) ? ["assembly"] : [];
  if (kind === "media") {
    return detail.storyboards.flatMap((board) => [
      ...(board.imageStatus === "pending" ? [`image:${board.id}`] : []),
      ...(board.videoStatus === "pending" ? [`video:${board.id}`] : []),
    ]);
  }
  return [];
}

export function episodeFingerprint(detail: EpisodeDetail | null): string {
  if (!detail) return "";
  const { status, content, previousContent, assemblyStatus } = detail.episode;
  const boards = detail.storyboards.map(({ id, imageStatus, videoStatus }: CloudStoryboard) => [
    id,
    imageStatus ?? null,
    videoStatus ?? null,
  ]);
  return JSON.stringify([
    status,
    content ?? null,
    previousContent ?? null,
    assemblyStatus ?? null,
    boards,
  ]);
}

export const projectScriptsGenerating = (detail: EpisodeDetail | null) =>
  detail?.projectStatus === "script_generating";

export function mediaGateOf(detail: EpisodeDetail | null): string | null {
  if (!detail) return null;
  if (detail.episode.status === "generating") return "production.mediaGateScriptRunning";
  if (detail.projectStatus === "script_generating") return "production.mediaGateOtherScripts";
  if (detail.projectStatus && mediaReadyStatuses.includes(detail.projectStatus)) return null;
  return "production.mediaGateUnavailable";
}

const namedState =
  /current\s*(?:state|status)\s*[(（]([^)）]*)[)）]|当前状态\s*[(（]([^)）]*)[)）]/i;

/** The gate that a refused media request names in its message, if any. */
export function mediaGateFromError(message: string): string | null {
  const found = namedState.exec(message);
  const state = found
    ? (found[1] ?? found[2]).trim()
    : /[(（]\s*script_generating\s*[)）]/.test(message)
      ? "script_generating"
      : null;
  if (state === null) return null;
  return state === "script_generating"
    ? "production.mediaGateOtherScripts"
    : "production.mediaGateUnavailable";
}

const shotReference = /第\s*([0-9０-９]+(?:\s*[/／、,，]\s*[0-9０-９]+)*)\s*[镜鏡]/g;

/** Board numbers that an error text names as 第 N 镜 (a list such as 第2/5镜 names several). */
export function referencedBoardNumbers(text: string): number[] {
  const numbers: number[] = [];
  for (const match of text.matchAll(shotReference)) {
    for (const piece of match[1].split(/[/／、,，]/)) {
      const digits = piece.trim().replace(/[０-９]/g, (d) => String(d.charCodeAt(0) - 0xff10));
      const n = Number(digits);
      if (Number.isInteger(n) && n > 0 && !numbers.includes(n)) numbers.push(n);
    }
  }
  return numbers;
}

/** The storyboards that an error text names, each only when exactly one board has its number. */
export function referencedStoryboards(text: string, detail: EpisodeDetail): CloudStoryboard[] {
  return referencedBoardNumbers(text).flatMap((n) => {
    const boards = detail.storyboards.filter((board) => board.boardNo === n);
    return boards.length === 1 ? boards : [];
  });
}
