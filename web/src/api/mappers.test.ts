import { afterAll, beforeAll, describe, expect, it, vi } from "vitest";
import {
  episodeFromCloud,
  episodeStepOf,
  isDetailGenerating,
  placeholderEpisodes,
  projectFromCloud,
  projectFromDetail,
  shortTitle,
  shotFromStoryboard,
} from "./mappers";
import type { CloudEpisode, CloudProject, CloudStoryboard, ProjectDetail } from "./models";

// Dates are shown in the web view's own locale and time zone; pin both.
beforeAll(() => {
  vi.stubEnv("TZ", "UTC");
  const format = Date.prototype.toLocaleDateString;
  vi.spyOn(Date.prototype, "toLocaleDateString").mockImplementation(function (
    this: Date,
    _locales?: Intl.LocalesArgument,
    options?: Intl.DateTimeFormatOptions,
  ) {
    return format.call(this, "en-US", { ...options, timeZone: "UTC" });
  });
});
afterAll(() => {
  vi.restoreAllMocks();
  vi.unstubAllEnvs();
});

const cloudProject = (fields: Partial<CloudProject> = {}): CloudProject => ({
  id: 812,
  status: "draft",
  ...fields,
});
const board = (fields: Partial<CloudStoryboard>): CloudStoryboard => ({
  id: 1,
  episodeId: 10,
  boardNo: 1,
  ...fields,
});
const episode = (fields: Partial<CloudEpisode> = {}): CloudEpisode => ({
  id: 10,
  episodeNo: 1,
  status: "done",
  ...fields,
});

describe("shortTitle", () => {
  it.each([
    ["a".repeat(42), "a".repeat(42)],
    [`${"a".repeat(38)} bcdef`, `${"a".repeat(38)}…`],
    ["  spaced  ", "spaced"],
    ["   ", "fallback"],
    [null, "fallback"],
  ])("title %j shows %j", (text, title) => {
    expect(shortTitle(text, "fallback")).toBe(title);
  });
});

describe("projectFromCloud", () => {
  it("maps a list entry with placeholders", () => {
    const project = projectFromCloud(
      cloudProject({
        id: -7,
        title: " ",
        synopsis: "  ",
        inputText: " idea ",
        status: "script_generating",
        storyFormat: "standalone",
        episodeCount: 3,
        videoRatio: "1:1",
        updatedAt: "2026-03-05T10:00:00Z",
      }),
    );
    expect(project).toMatchObject({
      id: "cloud--7",
      remoteId: -7,
      origin: "cloud",
      title: "Sorvanta · -7",
      logline: "idea",
      status: "working",
      progress: 12,
      format: "Series",
      aspectRatio: "9:16",
      cover: "paper",
      updatedAtMs: Date.UTC(2026, 2, 5, 10),
      workflow: "step",
      remoteStatus: "script_generating",
    });
    expect(project.episodes.map((e) => [e.id, e.title, e.steps[0].state])).toEqual([
      ["cloud--7-episode-1", "#1", "running"],
      ["cloud--7-episode-2", "#2", "running"],
      ["cloud--7-episode-3", "#3", "running"],
    ]);
  });

  it.each([
    ["completed", "finished", 100],
    ["images_ready", "review", 58],
    ["script_ready", "review", 36],
    ["outline_ready", "review", 18],
    ["failed", "review", 4],
    ["ongoing", "working", 12],
    ["videos_generating", "working", 12],
    ["draft", "draft", 4],
    ["something_new", "draft", 4],
  ])("status %s groups as %s at %i%%", (status, group, progress) => {
    const project = projectFromCloud(cloudProject({ status }));
    expect([project.status, project.progress]).toEqual([group, progress]);
  });

  it("gives a project without episodes one placeholder waiting for the user", () => {
    const episodes = placeholderEpisodes(
      cloudProject({ episodeCount: 0, status: "outline_ready" }),
    );
    expect(episodes).toHaveLength(1);
    expect(episodes[0].title).toBe("#1");
    expect(episodes[0].steps.map((s) => s.state)).toEqual(["needs_user", "idle", "idle", "idle"]);
  });

  it("reads a bad date as 0 and a serial project as a series", () => {
    const project = projectFromCloud(
      cloudProject({ updatedAt: "soon", storyFormat: "serial", videoRatio: "16:9" }),
    );
    expect([project.updatedAtMs, project.format, project.aspectRatio]).toEqual([
      0,
      "Series",
      "16:9",
    ]);
  });
});

describe("episodes and shots", () => {
  it.each<[unknown, CloudStoryboard[], string]>([
    ["Board", [], "image"],
    ["VIDEOS", [], "video"],
    [4, [], "cut"],
    ["1", [], "script"],
    [7, [], "image"],
    [7, [board({ imageStatus: "done", videoStatus: "pending" })], "video"],
    [undefined, [board({ imageStatus: "done", videoStatus: "done" })], "cut"],
    ["constructor", [board({ imageStatus: "failed" })], "image"],
  ])("step %j with %j boards is %s", (step, boards, id) => {
    expect(episodeStepOf(step, episode(), boards)).toBe(id);
  });

  it("marks a finished episode without boards but with an error as missing its script", () => {
    const mapped = episodeFromCloud(episode({ errorMessage: "quota", step: 3 }), []);
    expect(mapped.scriptMissing).toBe(true);
    expect(mapped.steps.map((s) => s.state)).toEqual(["needs_user", "idle", "idle", "idle"]);
  });

  it("shows step progress, sorts shots and sums their own durations", () => {
    const mapped = episodeFromCloud(
      episode({ step: "image", stepState: "running", stepProgress: { done: 1, total: 3 } }),
      [
        board({ id: 2, boardNo: 2, durationSec: 4, shotDurationSec: 9 }),
        board({ id: 1, boardNo: 1, durationSec: 3 }),
        board({ id: 9, episodeId: 11, boardNo: 0, durationSec: 100 }),
      ],
    );
    expect(mapped.steps.map((s) => [s.id, s.eyebrow, s.state, s.progress])).toEqual([
      ["script", "01", "done", undefined],
      ["image", "02", "running", 33],
      ["video", "03", "idle", undefined],
      ["cut", "04", "idle", undefined],
    ]);
    expect(mapped.shots.map((s) => s.boardNo)).toEqual([1, 2]);
    expect(mapped.durationSec).toBe(7);
    expect(mapped).not.toHaveProperty("scriptMissing");
  });

  it("shows no progress for an empty total and prefers the assembled duration", () => {
    const mapped = episodeFromCloud(
      episode({ step: 2, stepProgress: { done: 0, total: 0 }, assembledDurationSec: 0 }),
      [board({ durationSec: 5 })],
    );
    expect(mapped.steps[1].progress).toBeUndefined();
    expect(mapped.durationSec).toBe(0);
  });

  it("maps a shot", () => {
    const shot = shotFromStoryboard(
      board({
        id: 13,
        scene: "INT. STATION",
        videoDesc: " She waits. ",
        shotDurationSec: 0,
        durationSec: 5,
        imageStatus: "done",
        videoStatus: "pending",
        imageProgress: 100,
        videoProgress: 40,
        dialogueLines: [
          { speaker: "Mia", text: "Late again." },
          { speaker: "Jun", text: "Sorry." },
        ],
        shotType: " ",
      }),
    );
    expect(shot).toMatchObject({
      id: "cloud-board-13",
      title: "INT. STATION",
      scene: "She waits.",
      durationSec: 5,
      status: "rendering",
      progress: 40,
      visual: "window",
      framing: "—",
      movement: "—",
      dialogue: "Mia: Late again.\nJun: Sorry.",
    });
  });

  it.each<[Partial<CloudStoryboard>, string, string, string | undefined]>([
    [{ scene: "", videoDesc: "desc", boardNo: 4 }, "#4", "desc", undefined],
    [{ videoDesc: "desc only", dialogue: "  hi  " }, "desc only", "desc only", "hi"],
    [{ imageStatus: "done", videoStatus: "done", dialogue: " " }, "#1", "", undefined],
  ])("shot %j has title %j, scene %j, dialogue %j", (fields, title, scene, dialogue) => {
    const shot = shotFromStoryboard(board(fields));
    expect([shot.title, shot.scene, shot.dialogue]).toEqual([title, scene, dialogue]);
  });

  it.each<[Partial<CloudStoryboard>, string]>([
    [{ imageStatus: "pending" }, "rendering"],
    [{ imageStatus: "done", videoStatus: "done" }, "ready"],
    [{ imageStatus: "done", videoStatus: "failed" }, "needs_review"],
    [{ imageStatus: "failed_credits" }, "empty"],
  ])("shot %j is %s", (fields, status) => {
    expect(shotFromStoryboard(board(fields)).status).toBe(status);
  });
});

describe("projectFromDetail", () => {
  const detail = (fields: Partial<ProjectDetail>): ProjectDetail => ({
    project: cloudProject({ status: "images_ready" }),
    episodes: [],
    storyboards: [],
    ...fields,
  });

  it.each([
    [0, 58],
    [undefined, 58],
    [130, 100],
    [41.6, 42],
  ])("progress percent %j shows %i", (percent, shown) => {
    expect(projectFromDetail(detail({ progress: { percent, generating: false } })).progress).toBe(
      shown,
    );
  });

  it("maps a repeated answer (the same object) to the same project, an equal copy afresh", () => {
    const answer = detail({ episodes: [episode({ id: 10, episodeNo: 1 })] });
    const project = projectFromDetail(answer);
    expect(projectFromDetail(answer)).toBe(project);
    const copy = projectFromDetail(structuredClone(answer));
    expect(copy).not.toBe(project);
    expect(copy).toEqual(project);
  });

  it("maps episodes in order, characters and a cover taken from the shots", () => {
    const project = projectFromDetail(
      detail({
        episodes: [episode({ id: 11, episodeNo: 2 }), episode({ id: 10, episodeNo: 1 })],
        storyboards: [board({ episodeId: 11, imageUrl: "https://c/s.jpg", imageStatus: "done" })],
        characters: undefined,
      }),
    );
    expect(project.episodes.map((e) => e.id)).toEqual(["cloud-episode-10", "cloud-episode-11"]);
    expect(project.characters).toEqual([]);
    expect(project.scriptPayable).toBeNull();
    expect(project.coverUrl).toBe("https://c/s.jpg");
  });

  it.each<[Partial<ProjectDetail>, boolean]>([
    [{ progress: { generating: true } }, true],
    [{ storyboards: [board({ videoStatus: "pending" })] }, true],
    [
      { episodes: [episode({ assemblyStatus: "processing" })], progress: { generating: false } },
      true,
    ],
    [
      {
        episodes: [episode({ assemblyStatus: "done" })],
        storyboards: [board({ imageStatus: "done" })],
      },
      false,
    ],
  ])("generating for %j: %s", (fields, generating) => {
    expect(isDetailGenerating(detail(fields))).toBe(generating);
  });
});
