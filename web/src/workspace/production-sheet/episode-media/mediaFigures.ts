import type { CloudStoryboard, EpisodeDetail, WorkspaceEpisode } from "../../../api";

export type MediaPhase = "image" | "video";
/** Where the episode really is: frames to draw, shots to film, or the final cut. */
export type MediaStep = MediaPhase | "cut";

/** What the episode's storyboards add up to, for the production and final cut tabs. */
export interface MediaFigures {
  boards: number;
  imagesMissing: number;
  videosMissing: number;
  starred: number;
  anyPending: boolean;
  anyVideoDone: boolean;
  allVideosDone: boolean;
  assembling: boolean;
  step: MediaStep;
  /** The next batch to make, or none while anything is pending or all is made. */
  nextPhase: MediaPhase | null;
}

const isDone = (status: string | null | undefined) => status === "done";
const isPending = (board: CloudStoryboard) =>
  board.imageStatus === "pending" || board.videoStatus === "pending";

export function mediaFigures(detail: EpisodeDetail): MediaFigures {
  const boards = detail.storyboards;
  const imagesMissing = boards.filter((board) => !isDone(board.imageStatus)).length;
  const videosMissing = boards.filter((board) => !isDone(board.videoStatus)).length;
  const anyPending = boards.some(isPending);
  const status = detail.episode.assemblyStatus;
  const step: MediaStep = imagesMissing > 0 ? "image" : videosMissing > 0 ? "video" : "cut";
  return {
    boards: boards.length,
    imagesMissing,
    videosMissing,
    starred: boards.filter((board) => board.starred).length,
    anyPending,
    anyVideoDone: boards.some((board) => isDone(board.videoStatus)),
    allVideosDone: boards.length > 0 && videosMissing === 0,
    assembling: status === "pending" || status === "processing",
    step,
    nextPhase: anyPending || step === "cut" ? null : step,
  };
}

/** The assembled video: the episode read's, else the one the root knows of. */
export function assembledVideoOf(detail: EpisodeDetail, episode: WorkspaceEpisode): string {
  return (detail.episode.assembledVideoUrl || episode.assembledVideoUrl || "").trim();
}

/** The finished shot videos that can be saved on their own. */
export function savableShots(detail: EpisodeDetail): CloudStoryboard[] {
  return detail.storyboards.filter(
    (board) => isDone(board.videoStatus) && (board.videoUrl ?? "").trim() !== "",
  );
}
