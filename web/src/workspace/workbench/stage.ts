import type { WorkspaceEpisode, WorkspaceProject, WorkspaceShot } from "../../api/models";

export type WorkbenchStage =
  | "signedOut"
  | "localDraft"
  | "cloudReadFailed"
  | "cloudLoading"
  | "cloudFailed"
  | "cloudRunning"
  | "cloudReady";

export type PrimaryAction = "connect" | "refresh" | "production";

type StageProject = Pick<WorkspaceProject, "origin" | "remoteId" | "remoteStatus">;
type StageEpisode = Pick<WorkspaceEpisode, "remoteId" | "remoteStatus" | "steps" | "scriptMissing">;

function isBusyStatus(status: string | undefined): boolean {
  if (!status) return false;
  return status.includes("generating") || status === "ongoing" || status === "pending";
}

/** Where a project's episode stands, as far as the next thing the user may do goes. */
export function workbenchStage(
  project: StageProject,
  episode: StageEpisode,
  connected: boolean,
  readFailed = false,
): WorkbenchStage {
  if (!connected) return "signedOut";
  if (project.origin !== "cloud" && project.remoteId == null) return "localDraft";
  if (readFailed) return "cloudReadFailed";
  if (project.remoteId == null || episode.remoteId == null) return "cloudLoading";
  const failed = (status: string | undefined) => (status ?? "").startsWith("failed");
  if (episode.scriptMissing || failed(project.remoteStatus) || failed(episode.remoteStatus)) {
    return "cloudFailed";
  }
  const script = episode.steps.find((step) => step.id === "script")?.state;
  if (
    script === "running" ||
    (script !== "done" &&
      (isBusyStatus(project.remoteStatus) || isBusyStatus(episode.remoteStatus)))
  ) {
    return "cloudRunning";
  }
  return "cloudReady";
}

export function primaryActionOf(
  stage: WorkbenchStage,
  episode: Pick<WorkspaceEpisode, "remoteId">,
): PrimaryAction | null {
  switch (stage) {
    case "signedOut":
      return "connect";
    case "localDraft":
      return null;
    case "cloudLoading":
    case "cloudRunning":
    case "cloudReadFailed":
      return "refresh";
    default:
      return episode.remoteId == null ? "refresh" : "production";
  }
}

export type EpisodeBadge = "script" | "assembly" | "media" | "failed";

const failedStatuses = ["failed", "failed_credits"];

/** The activity shown on an episode's tab, if any. */
export function episodeBadge(
  episode: Pick<WorkspaceEpisode, "remoteStatus" | "assemblyStatus" | "shots">,
): EpisodeBadge | null {
  if (episode.remoteStatus === "generating") return "script";
  if (episode.assemblyStatus === "pending" || episode.assemblyStatus === "processing") {
    return "assembly";
  }
  const shots = episode.shots;
  if (shots.some((shot) => shot.imageStatus === "pending" || shot.videoStatus === "pending")) {
    return "media";
  }
  if (
    failedStatuses.includes(episode.remoteStatus ?? "") ||
    episode.assemblyStatus === "failed" ||
    shots.some(
      (shot) =>
        failedStatuses.includes(shot.imageStatus ?? "") ||
        failedStatuses.includes(shot.videoStatus ?? ""),
    )
  ) {
    return "failed";
  }
  return null;
}

export const episodeBadgeKeys: Record<EpisodeBadge, string> = {
  script: "studio.episodeGeneratingScript",
  assembly: "studio.episodeGeneratingAssembly",
  media: "studio.episodeGeneratingMedia",
  failed: "studio.episodeGeneratingFailed",
};

/** The status text of a shot card, as a key and its values. */
export function shotStatusText(
  shot: Pick<WorkspaceShot, "status" | "durationSec">,
): [string, Record<string, unknown>?] {
  switch (shot.status) {
    case "needs_review":
      return ["status.review"];
    case "rendering":
      return ["status.rendering"];
    case "empty":
      return ["status.notFilmed"];
    default:
      return ["status.secondsReady", { seconds: shot.durationSec }];
  }
}

/** Two-digit numbering of episodes and boards. */
export function twoDigits(n: number): string {
  return String(n).padStart(2, "0");
}
