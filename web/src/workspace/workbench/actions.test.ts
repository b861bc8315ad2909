import { describe, expect, it } from "vitest";
import { episodeSteps } from "../../api/mappers";
import type { WorkspaceEpisode, WorkspaceProject, WorkspaceShot } from "../../api/models";
import { episodePreview, primaryStep } from "./actions";

const project = (extra: Partial<WorkspaceProject> = {}) =>
  ({
    origin: "cloud",
    remoteId: 3,
    remoteStatus: "completed",
    title: "Rain",
    ...extra,
  }) as WorkspaceProject;

const shot = (id: string, videoUrl = ""): WorkspaceShot =>
  ({ id, videoUrl, status: "ready" }) as WorkspaceShot;

const episode = (extra: Partial<WorkspaceEpisode> = {}): WorkspaceEpisode => ({
  id: "e1",
  remoteId: 30,
  episodeNo: 1,
  title: "Pilot",
  synopsis: "",
  steps: episodeSteps("image", "idle"),
  shots: [],
  durationSec: 0,
  ...extra,
});

const signedIn = { connected: true, changing: false };

describe("primaryStep", () => {
  it.each([
    [
      "during a sign-in change",
      project(),
      episode(),
      { connected: true, changing: true },
      false,
      { kind: "none" },
    ],
    [
      "signed out",
      project(),
      episode(),
      { connected: false, changing: false },
      false,
      { kind: "signIn" },
    ],
    [
      "a cloud project not read yet",
      project({ remoteId: undefined }),
      episode(),
      signedIn,
      false,
      { kind: "status", key: "studioEmpty.states.cloudReadFailed.body" },
    ],
    [
      "a local draft",
      project({ origin: "local", remoteId: undefined }),
      episode(),
      signedIn,
      false,
      { kind: "status", key: "studioEmpty.states.localDraft.body" },
    ],
    [
      "an episode the service has not named",
      project(),
      episode({ remoteId: undefined }),
      signedIn,
      false,
      { kind: "refresh" },
    ],
    ["a failed read without shots", project(), episode(), signedIn, true, { kind: "refresh" }],
    [
      "a failed read with shots",
      project(),
      episode({ shots: [shot("s")] }),
      signedIn,
      true,
      { kind: "production" },
    ],
    [
      "a ready episode without shots",
      project(),
      episode(),
      signedIn,
      false,
      { kind: "production" },
    ],
  ] as const)("%s", (_name, p, e, session, readFailed, step) => {
    expect(primaryStep(p, e, session, readFailed)).toEqual(step);
  });
});

describe("episodePreview", () => {
  it("plays the cut first, with its subtitles", () => {
    const e = episode({
      assembledVideoUrl: " https://v/cut.mp4 ",
      subtitleVtt: "WEBVTT",
      shots: [shot("a", "https://v/a.mp4")],
    });
    expect(episodePreview(project(), e, "a")).toEqual({
      kind: "play",
      url: "https://v/cut.mp4",
      title: "Rain · Pilot",
      subtitleVtt: "WEBVTT",
    });
  });

  it("plays the selected shot, else the first shot with a video", () => {
    const e = episode({
      shots: [shot("a"), shot("b", "https://v/b.mp4"), shot("c", "https://v/c.mp4")],
    });
    expect(episodePreview(project(), e, "c")).toMatchObject({ url: "https://v/c.mp4" });
    expect(episodePreview(project(), e, "a")).toMatchObject({ url: "https://v/b.mp4" });
  });

  it("counts the shots still without video", () => {
    const e = episode({
      shots: [shot("a"), shot("b", " "), shot("c", "https://v/c.mp4")],
      assembledVideoUrl: " ",
    });
    expect(episodePreview(project(), { ...e, shots: e.shots.slice(0, 2) }, null)).toEqual({
      kind: "notReady",
      pending: 2,
    });
  });
});
