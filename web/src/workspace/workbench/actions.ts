import type { WorkspaceEpisode, WorkspaceProject } from "../../api/models";
import { primaryActionOf, workbenchStage } from "./stage";

export type PrimaryStep =
  | { kind: "none" }
  | { kind: "signIn" }
  | { kind: "status"; key: string }
  | { kind: "refresh" }
  | { kind: "production" };

export interface SessionFacts {
  connected: boolean;
  /** A sign-in or sign-out is under way. */
  changing: boolean;
}

/**
 * The gate of the project actions: a session and a project the service knows. The status key
 * explains why a project without a remote id cannot do cloud work.
 */
export function cloudGate(
  project: Pick<WorkspaceProject, "origin" | "remoteId">,
  session: SessionFacts,
): PrimaryStep | null {
  if (session.changing) return { kind: "none" };
  if (!session.connected) return { kind: "signIn" };
  if (project.remoteId == null) {
    const stage = project.origin === "cloud" ? "cloudReadFailed" : "localDraft";
    return { kind: "status", key: `studioEmpty.states.${stage}.body` };
  }
  return null;
}

/** What the workbench's primary button does for this project and episode. */
export function primaryStep(
  project: WorkspaceProject,
  episode: WorkspaceEpisode,
  session: SessionFacts,
  readFailed: boolean,
): PrimaryStep {
  const gate = cloudGate(project, session);
  if (gate) return gate;
  const action = primaryActionOf(workbenchStage(project, episode, true, readFailed), episode);
  if (episode.remoteId == null || (episode.shots.length === 0 && action === "refresh")) {
    return { kind: "refresh" };
  }
  return { kind: "production" };
}

const trimmedUrl = (value: string | null | undefined) => (value ?? "").trim();

export type PreviewChoice =
  | { kind: "play"; url: string; title: string; subtitleVtt?: string | null }
  | { kind: "notReady"; pending: number };

/** The episode's cut, else the selected shot's video, else the first shot that has one. */
export function episodePreview(
  project: Pick<WorkspaceProject, "title">,
  episode: WorkspaceEpisode,
  selectedShotId: string | null,
): PreviewChoice {
  const title = `${project.title} · ${episode.title}`;
  const cut = trimmedUrl(episode.assembledVideoUrl);
  if (cut) return { kind: "play", url: cut, title, subtitleVtt: episode.subtitleVtt };
  const selected = episode.shots.find((shot) => shot.id === selectedShotId);
  const shot = [selected, ...episode.shots].find((candidate) => trimmedUrl(candidate?.videoUrl));
  if (shot) return { kind: "play", url: trimmedUrl(shot.videoUrl), title };
  return {
    kind: "notReady",
    pending: episode.shots.filter((candidate) => !trimmedUrl(candidate.videoUrl)).length,
  };
}
