import { afterEach, describe, expect, it, vi } from "vitest";
import { installFakeShell } from "../../bridge/fakeShell";
import * as api from "./projects";
import {
  describeBodies,
  describeReplies,
  describeWrappers,
  requests,
  resetShell,
  serviceShell,
} from "./testing";

afterEach(resetShell);

describeWrappers(
  api,
  [
    ["getProjects", () => api.getProjects(2), ["GET", "v1/tobrel/drama/projects?page=2&limit=20"]],
    [
      "getAllProjects",
      () => api.getAllProjects(),
      ["GET", "v1/tobrel/drama/projects?page=1&limit=20"],
    ],
    ["getProject", () => api.getProject(12), ["GET", "v1/tobrel/drama/project/12"]],
    [
      "postProject",
      () => api.postProject({ idea: "x" }),
      ["POST", "v1/tobrel/drama/project", { idea: "x" }],
    ],
    ["deleteProject", () => api.deleteProject(12), ["DELETE", "v1/tobrel/drama/project/12"]],
    [
      "getRecentlyDeleted",
      () => api.getRecentlyDeleted(),
      ["GET", "v1/tobrel/drama/recently-deleted"],
    ],
    [
      "postProjectRestore",
      () => api.postProjectRestore(12),
      ["POST", "v1/tobrel/drama/project/12/restore", {}],
    ],
    [
      "getProjectNextSuggestions",
      () => api.getProjectNextSuggestions(12, true),
      ["GET", "v1/tobrel/drama/project/12/next-suggestions?refresh=1"],
    ],
    [
      "postProjectNext",
      () => api.postProjectNext(12, { customChoice: "c", episodeLength: 3, genMedia: true }),
      [
        "POST",
        "v1/tobrel/drama/project/12/next",
        { customChoice: "c", episodeLength: 3, genMedia: true },
      ],
    ],
    [
      "postProjectTitleHooks",
      () => api.postProjectTitleHooks(12, true),
      ["POST", "v1/tobrel/drama/project/12/title-hooks", { regenerate: true }],
    ],
    [
      "postProjectTitle",
      () => api.postProjectTitle(12, " New "),
      ["POST", "v1/tobrel/drama/project/12/title", { title: "New" }],
    ],
    [
      "postProjectTone",
      () => api.postProjectTone(12, "warm"),
      ["POST", "v1/tobrel/drama/project/12/tone", { tone: "warm" }],
    ],
    [
      "patchProjectVideoSettings",
      () => api.patchProjectVideoSettings(12, { videoResolution: "1080p" }),
      ["PATCH", "v1/tobrel/drama/project/12/video-settings", { videoResolution: "1080p" }],
    ],
    [
      "patchProjectOutline",
      () => api.patchProjectOutline(12, [{ episodeNo: 1, title: "t", synopsis: "s" }]),
      [
        "PATCH",
        "v1/tobrel/drama/project/12/outline",
        { episodes: [{ episodeNo: 1, title: "t", synopsis: "s" }] },
      ],
    ],
    [
      "postProjectConfirm",
      () =>
        api.postProjectConfirm(12, {
          videoAudio: true,
          videoDuration: 5,
          videoProvider: "p",
          videoResolution: "720p",
        }),
      [
        "POST",
        "v1/tobrel/drama/project/12/confirm",
        { videoAudio: true, videoDuration: 5, videoProvider: "p", videoResolution: "720p" },
      ],
    ],
    [
      "patchProjectCollection",
      () => api.patchProjectCollection(12, null),
      ["PATCH", "v1/tobrel/drama/project/12/collection", { collectionId: null }],
    ],
    [
      "postProjectExportPdf",
      () => api.postProjectExportPdf(12),
      ["POST", "v1/tobrel/drama/project/12/export-pdf", {}],
    ],
    [
      "getEpisodeCostEstimate",
      () => api.getEpisodeCostEstimate({ projectId: 12, genMedia: true, artStyle: "noir film" }),
      [
        "GET",
        "v1/tobrel/drama/episode-cost-estimate?artStyle=noir+film&genMedia=true&projectId=12",
      ],
    ],
  ],
  ["costEstimateQuery", "validateCostEstimate"],
);

describeBodies([
  ["title hooks without regenerate", () => api.postProjectTitleHooks(12), {}],
  [
    "a confirmation with an ending",
    () =>
      api.postProjectConfirm(12, {
        userEnding: "e",
        videoAudio: false,
        videoDuration: 5,
        videoProvider: "p",
        videoResolution: "r",
      }),
    {
      userEnding: "e",
      videoAudio: false,
      videoDuration: 5,
      videoProvider: "p",
      videoResolution: "r",
    },
  ],
]);

describeReplies([
  [
    "a blank title keeps the sent one",
    () => api.postProjectTitle(1, " Dawn "),
    { title: "  " },
    { title: "Dawn" },
  ],
  ["a tone the reply leaves out", () => api.postProjectTone(1, "dark"), {}, { tone: "dark" }],
  [
    "suggestions cut to three",
    () => api.getProjectNextSuggestions(1),
    { source: "ai", suggestions: [1, 2, 3, 4] },
    { source: "ai", suggestions: [1, 2, 3] },
  ],
  [
    "hooks that are not a list",
    () => api.postProjectTitleHooks(1),
    { cached: "yes", hooks: "x" },
    { cached: false, hooks: [] },
  ],
]);

describe("getAllProjects", () => {
  function pagedShell(totalPages: number, limit = 20) {
    return serviceShell((args) => {
      const page = Number(/page=(\d+)/.exec(String(args.path))?.[1]);
      return {
        list: Array.from({ length: limit }, (_, i) => ({ id: page * 100 + i })),
        pagination: { totalPages, limit },
      };
    });
  }

  it.each([
    [3, [1, 2, 3], 60],
    [30, [1, 2, 3, 4, 5, 6, 7, 8, 9, 10], 200],
    [0, [1], 20],
    [1, [1], 20],
  ])("with %i pages reads pages %j and returns %i projects", async (totalPages, pages, count) => {
    const shell = pagedShell(totalPages);
    const projects = await api.getAllProjects();
    expect(requests(shell).map((r) => Number(/page=(\d+)/.exec(String(r.path))?.[1]))).toEqual(
      pages,
    );
    expect(projects).toHaveLength(count);
    expect(projects[0]).toEqual({ id: 100 });
  });

  it("cuts to the asked maximum", async () => {
    pagedShell(5);
    await expect(api.getAllProjects(30)).resolves.toHaveLength(30);
  });

  it("fails as a whole when one page fails", async () => {
    installFakeShell((_command, args) =>
      String(args?.path).includes("page=2")
        ? { status: 500, body: { message: "busy" } }
        : {
            status: 200,
            body: { error: 0, data: { list: [], pagination: { totalPages: 3, limit: 20 } } },
          },
    );
    await expect(api.getAllProjects()).rejects.toThrow("busy");
  });

  it("fails without paging", async () => {
    serviceShell(() => ({ list: [] }));
    await expect(api.getAllProjects()).rejects.toThrow(Error);
  });
});

describe("getEpisodeCostEstimate", () => {
  it("leaves out absent and non-positive numbers", () => {
    expect(
      api.costEstimateQuery({
        artStyle: "anime",
        episodeLength: 0,
        genMedia: false,
        mode: null,
        projectId: undefined,
        soundMode: "full",
        videoDuration: 0,
        videoProvider: "p",
        videoResolution: "720p",
        workflow: "step",
      }),
    ).toBe(
      "artStyle=anime&genMedia=false&soundMode=full&videoProvider=p&videoResolution=720p&workflow=step",
    );
    expect(api.costEstimateQuery({ videoDuration: Number.POSITIVE_INFINITY, projectId: 4 })).toBe(
      "projectId=4",
    );
  });

  function heldShell() {
    const answers: ((value: unknown) => void)[] = [];
    installFakeShell(() => new Promise((resolve) => answers.push(resolve)));
    return (index: number) =>
      answers[index]({
        status: 200,
        body: { error: 0, data: { estimate: 5, listEstimate: 5, media: true } },
      });
  }

  it("takes an answer that arrives just inside 6 s", async () => {
    vi.useFakeTimers();
    const answer = heldShell();
    const estimate = api.getEpisodeCostEstimate({ projectId: 1 });
    await vi.advanceTimersByTimeAsync(5_999);
    answer(0);
    await expect(estimate).resolves.toMatchObject({ estimate: 5 });
    expect(vi.getTimerCount()).toBe(0);
  });

  it("gives up after 6 s and ignores the late answer", async () => {
    vi.useFakeTimers();
    const answer = heldShell();
    const estimate = api.getEpisodeCostEstimate({ projectId: 1 });
    const refused = expect(estimate).rejects.toThrow(new Error("Episode budget timed out"));
    await vi.advanceTimersByTimeAsync(6_000);
    await refused;
    answer(0);
    await vi.advanceTimersByTimeAsync(0);
    await expect(estimate).rejects.toThrow("Episode budget timed out");
  });

  it("clears its timer when the answer comes first", async () => {
    vi.useFakeTimers();
    serviceShell(() => ({ estimate: 5, listEstimate: 6, media: false }));
    await api.getEpisodeCostEstimate({});
    expect(vi.getTimerCount()).toBe(0);
  });

  const valid = { estimate: 10, listEstimate: 12, media: true };
  it.each<[string, unknown, string]>([
    ["a text estimate", { ...valid, estimate: "10" }, "Invalid episode budget response"],
    ["a negative list price", { ...valid, listEstimate: -1 }, "Invalid episode budget response"],
    ["media missing", { estimate: 1, listEstimate: 1 }, "Invalid episode budget response"],
    ["zero without a full episode", { ...valid, estimate: 0 }, "Invalid episode budget response"],
    [
      "zero with an unusable full episode",
      { ...valid, estimate: 0, fullEpisode: { estimate: 0, listEstimate: 150 } },
      "Invalid episode budget response",
    ],
    ["a bad balance", { ...valid, balance: -3 }, "Invalid episode budget balance"],
    ["a text decision", { ...valid, sufficient: "yes" }, "Invalid episode budget decision"],
    ["a numeric precheck", { ...valid, precheck: 1 }, "Invalid episode budget decision"],
    ["no object at all", null, "Invalid episode budget response"],
  ])("refuses %s", (_name, value, message) => {
    expect(() => api.validateCostEstimate(value)).toThrow(new Error(message));
  });

  it("accepts a zero estimate with a usable full episode and checks the breakdown", () => {
    const checked = api.validateCostEstimate({
      estimate: 0,
      listEstimate: 0,
      media: false,
      fullEpisode: { estimate: 120, listEstimate: 150 },
      breakdown: [{ step: "script", credits: 3, unitList: 3, count: 1 }],
      extra: "kept",
    });
    expect(checked).toEqual({
      estimate: 0,
      listEstimate: 0,
      media: false,
      fullEpisode: { estimate: 120, listEstimate: 150 },
      balance: null,
      breakdown: [{ step: "script", credits: 3, unitList: 3, count: 1 }],
      extra: "kept",
    });
  });

  it.each([
    [[{ step: "music", credits: 1, unitList: 1, count: 1 }]],
    [[{ step: "video", credits: 1, unitList: 1, count: 1.5 }]],
    [[{ step: "video", credits: 1, unitList: 1, count: 1 }, "x"]],
    ["not a list"],
  ])("empties a breakdown %j", (breakdown) => {
    const checked = api.validateCostEstimate({ ...valid, breakdown, fullEpisode: { estimate: 0 } });
    expect(checked.breakdown).toEqual([]);
    expect(checked).not.toHaveProperty("fullEpisode");
  });
});
