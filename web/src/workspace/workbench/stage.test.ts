import { describe, expect, it } from "vitest";
import { episodeSteps } from "../../api/mappers";
import type { EpisodeStepState, WorkspaceEpisode, WorkspaceProject } from "../../api/models";
import { episodeBadge, primaryActionOf, workbenchStage } from "./stage";

const cloud = (remoteStatus = "completed", remoteId: number | null = 7) =>
  ({ origin: "cloud", remoteId: remoteId ?? undefined, remoteStatus }) as WorkspaceProject;

const episode = (
  script: EpisodeStepState = "done",
  extra: Partial<WorkspaceEpisode> = {},
): WorkspaceEpisode => ({
  id: "e",
  remoteId: 70,
  episodeNo: 1,
  title: "",
  synopsis: "",
  steps: episodeSteps("script", script),
  shots: [],
  durationSec: 0,
  ...extra,
});

describe("workbenchStage", () => {
  it.each([
    ["signed out", cloud(), episode(), false, false, "signedOut"],
    ["local draft", { origin: "local" } as WorkspaceProject, episode(), true, false, "localDraft"],
    [
      "a failed read beats a failed episode",
      cloud(),
      episode("done", { remoteStatus: "failed" }),
      true,
      true,
      "cloudReadFailed",
    ],
    [
      "failed episode",
      cloud(),
      episode("done", { remoteStatus: "failed" }),
      true,
      false,
      "cloudFailed",
    ],
    ["failed project", cloud("failed_credits"), episode(), true, false, "cloudFailed"],
    [
      "script missing",
      cloud(),
      episode("done", { scriptMissing: true }),
      true,
      false,
      "cloudFailed",
    ],
    [
      "cloud project not read yet",
      cloud("completed", null),
      episode(),
      true,
      false,
      "cloudLoading",
    ],
    [
      "episode without remote id",
      cloud(),
      episode("done", { remoteId: undefined }),
      true,
      false,
      "cloudLoading",
    ],
    ["script idle while ongoing", cloud("ongoing"), episode("idle"), true, false, "cloudRunning"],
    ["script done while ongoing", cloud("ongoing"), episode("done"), true, false, "cloudReady"],
    ["script running", cloud(), episode("running"), true, false, "cloudRunning"],
    [
      "episode generating",
      cloud(),
      episode("needs_user", { remoteStatus: "generating" }),
      true,
      false,
      "cloudRunning",
    ],
  ] as const)("%s", (_name, project, ep, connected, readFailed, stage) => {
    expect(workbenchStage(project, ep, connected, readFailed)).toBe(stage);
  });
});

describe("primaryActionOf", () => {
  it.each([
    ["signedOut", 70, "connect"],
    ["localDraft", 70, null],
    ["cloudLoading", 70, "refresh"],
    ["cloudRunning", 70, "refresh"],
    ["cloudReadFailed", 70, "refresh"],
    ["cloudFailed", 70, "production"],
    ["cloudReady", 70, "production"],
    ["cloudReady", undefined, "refresh"],
    ["cloudFailed", undefined, "refresh"],
  ] as const)("%s (episode %s) → %s", (stage, remoteId, action) => {
    expect(primaryActionOf(stage, { remoteId })).toBe(action);
  });
});

describe("episodeBadge", () => {
  const shot = (imageStatus: string, videoStatus = "none") =>
    ({ imageStatus, videoStatus }) as WorkspaceEpisode["shots"][number];
  it.each([
    ["writing beats assembly", { remoteStatus: "generating", assemblyStatus: "pending" }, "script"],
    [
      "assembly beats pending media",
      { assemblyStatus: "processing", shots: [shot("pending")] },
      "assembly",
    ],
    [
      "pending media beats a failed shot",
      { shots: [shot("failed"), shot("done", "pending")] },
      "media",
    ],
    ["a shot without credits", { shots: [shot("done", "failed_credits")] }, "failed"],
    ["failed assembly", { assemblyStatus: "failed" }, "failed"],
    ["quiet", { remoteStatus: "done", shots: [shot("done", "done")] }, null],
  ] as const)("%s", (_name, extra, badge) => {
    expect(episodeBadge(episode("done", extra as Partial<WorkspaceEpisode>))).toBe(badge);
  });
});
