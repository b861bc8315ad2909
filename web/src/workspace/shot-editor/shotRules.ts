import {
  errorMessageKey,
  failureLine,
  SorvantaApiError,
  type DialogueLine,
  type StoryboardVideoBody,
  type WorkspaceEpisode,
  type WorkspaceProject,
  type WorkspaceShot,
} from "../../api";

/** The shot's dialogue as lines; a plain text is split per line at its first colon. */
export function dialogueLinesOf(
  shot: Pick<WorkspaceShot, "dialogueLines" | "dialogue">,
): DialogueLine[] {
  if (shot.dialogueLines && shot.dialogueLines.length > 0) {
    return shot.dialogueLines.map(({ speaker, text }) => ({ speaker, text }));
  }
  return (shot.dialogue ?? "")
    .split(/\r?\n/)
    .map((line) => line.trim())
    .filter(Boolean)
    .map((line) => {
      const colon = line.search(/[:：]/);
      if (colon <= 0) return { speaker: "", text: line };
      return { speaker: line.slice(0, colon).trim(), text: line.slice(colon + 1).trim() };
    });
}

/** The lines sent on save: trimmed, without the ones that say nothing. */
export function savedLines(lines: readonly DialogueLine[]): DialogueLine[] {
  return lines
    .map((line) => ({ speaker: line.speaker.trim(), text: line.text.trim() }))
    .filter((line) => line.text !== "");
}

/** Filmed: its direction and dialogue are locked. */
export const isFilmed = (shot: WorkspaceShot) => shot.status === "ready";

export const isShotPending = (shot: WorkspaceShot) =>
  shot.imageStatus === "pending" || shot.videoStatus === "pending" || shot.status === "rendering";

/** A filmed shot or an assembled episode keeps its frame. */
export const isLockedByVideo = (shot: WorkspaceShot, episode: WorkspaceEpisode) =>
  Boolean(shot.videoUrl?.trim()) || Boolean(episode.assembledVideoUrl?.trim());

const hasImage = (shot: WorkspaceShot) => Boolean(shot.imageUrl?.trim());
const hasVideo = (shot: WorkspaceShot) => Boolean(shot.videoUrl?.trim());

export { hasImage, hasVideo };

/** The video request: the project's settings and the shot's length; a length of 0 is not sent. */
export function videoRequestBody(
  shot: WorkspaceShot,
  project: Pick<WorkspaceProject, "videoAudio" | "videoProvider" | "videoResolution">,
): StoryboardVideoBody {
  return {
    audio: project.videoAudio ?? undefined,
    duration: shot.durationSec > 0 ? shot.durationSec : undefined,
    provider: project.videoProvider ?? undefined,
    regenerate: hasVideo(shot),
    resolution: project.videoResolution ?? undefined,
  };
}

/** How a failed media request is shown: the busy notice, or an error that is reported. */
export type MediaFailure = { kind: "busy" } | { kind: "error"; key?: string; text?: string };

export function mediaFailureOf(error: unknown): MediaFailure {
  if (error instanceof SorvantaApiError) {
    if (error.code === 2) return { kind: "busy" };
    const reason = error.reason ?? error.errorReason;
    if (reason === "cast_pending" || error.pendingKind === "cast_pending") {
      return { kind: "error", key: "drama:errors.castPending" };
    }
    if (reason === "realface_engine") return { kind: "error", key: "drama:errors.realfaceBody" };
  }
  const line = failureLine(error, "drama:common.netRetry") ?? errorMessageKey(error, "");
  return "text" in line ? { kind: "error", text: line.text } : { kind: "error", key: line.key };
}
