import { afterEach, describe, expect, it } from "vitest";
import * as api from "./episodes";
import {
  describeBodies,
  describeReplies,
  describeUploads,
  describeWrappers,
  picked,
  requests,
  resetShell,
  serviceShell,
} from "./testing";

afterEach(resetShell);

describeWrappers(
  api,
  [
    ["getEpisode", () => api.getEpisode(30), ["GET", "v1/tobrel/drama/episode/30"]],
    [
      "putEpisodeContent",
      () => api.putEpisodeContent(30, "text"),
      ["PUT", "v1/tobrel/drama/episode/30/content", { content: "text" }],
    ],
    [
      "postEpisodeApplyContent",
      () => api.postEpisodeApplyContent(30, true),
      ["POST", "v1/tobrel/drama/episode/30/apply-content", { force: true }],
    ],
    [
      "postEpisodeRewrite",
      () => api.postEpisodeRewrite(30, "  faster  ", true),
      ["POST", "v1/tobrel/drama/episode/30/rewrite", { instruction: "faster", force: true }],
    ],
    [
      "postEpisodeRevert",
      () => api.postEpisodeRevert(30),
      ["POST", "v1/tobrel/drama/episode/30/revert", {}],
    ],
    [
      "postEpisodeContinuityCheck",
      () => api.postEpisodeContinuityCheck(30),
      ["POST", "v1/tobrel/drama/episode/30/continuity-check", {}],
    ],
    [
      "postEpisodeAssemble",
      () =>
        api.postEpisodeAssemble(30, {
          bgm: "calm",
          narrationCards: true,
          subtitles: false,
          transition: "fade",
        }),
      [
        "POST",
        "v1/tobrel/drama/episode/30/assemble",
        {
          force: false,
          options: { bgm: "calm", narrationCards: true, subtitles: false, transition: "fade" },
        },
      ],
    ],
    [
      "postEpisodeWholeclipGroups",
      () => api.postEpisodeWholeclipGroups(30),
      ["POST", "v1/tobrel/drama/episode/30/wholeclip-groups", {}],
    ],
    [
      "quoteEpisodeWholeclipRetake",
      () => api.quoteEpisodeWholeclipRetake(30, 2),
      ["POST", "v1/tobrel/drama/episode/30/wholeclip-retake", { dryRun: true, groupIndex: 2 }],
    ],
    [
      "postEpisodeWholeclipRetake",
      () => api.postEpisodeWholeclipRetake(30, 2),
      ["POST", "v1/tobrel/drama/episode/30/wholeclip-retake", { groupIndex: 2 }],
    ],
    [
      "patchEpisodeSegment",
      () => api.patchEpisodeSegment(30, 7, " waits ", [{ speaker: "A", text: "hi" }]),
      [
        "PATCH",
        "v1/tobrel/drama/episode/30/segment",
        {
          boards: [
            { boardId: 7, dialogueLines: [{ speaker: "A", text: "hi" }], videoDesc: "waits" },
          ],
        },
      ],
    ],
    [
      "postProjectMediaBatch",
      () => api.postProjectMediaBatch(12, { scope: "episode" }),
      ["POST", "v1/tobrel/drama/project/12/media-batch", { scope: "episode" }],
    ],
    [
      "quoteEpisodeMedia",
      () => api.quoteEpisodeMedia(12, 30, "image"),
      [
        "POST",
        "v1/tobrel/drama/project/12/media-batch",
        { dryRun: true, episodeId: 30, mixByStar: false, phase: "image", scope: "episode" },
      ],
    ],
    [
      "startEpisodeMedia",
      () => api.startEpisodeMedia(12, 30, "video", true),
      [
        "POST",
        "v1/tobrel/drama/project/12/media-batch",
        { episodeId: 30, mixByStar: true, phase: "video", scope: "episode" },
      ],
    ],
    [
      "quoteGroupVideos",
      () => api.quoteGroupVideos(12, 30, 1, { provider: "p", resolution: "720p" }),
      [
        "POST",
        "v1/tobrel/drama/project/12/media-batch",
        {
          dryRun: true,
          episodeId: 30,
          forcePerShot: true,
          groupIndex: 1,
          phase: "video",
          provider: "p",
          resolution: "720p",
          scope: "episode",
        },
      ],
    ],
    [
      "startGroupVideos",
      () => api.startGroupVideos(12, 30, 1),
      [
        "POST",
        "v1/tobrel/drama/project/12/media-batch",
        { episodeId: 30, forcePerShot: true, groupIndex: 1, phase: "video", scope: "episode" },
      ],
    ],
    [
      "postStoryboardStar",
      () => api.postStoryboardStar(7, true),
      ["POST", "v1/tobrel/drama/storyboard/7/star", { starred: true }],
    ],
    [
      "postStoryboardImage",
      () => api.postStoryboardImage(7, { hd: true, prompt: "  rain ", regenerate: true }),
      [
        "POST",
        "v1/tobrel/drama/storyboard/7/image",
        { hd: true, prompt: "rain", regenerate: true },
      ],
    ],
    [
      "postStoryboardVideo",
      () =>
        api.postStoryboardVideo(7, {
          audio: true,
          duration: 5,
          provider: "p",
          regenerate: false,
          resolution: "720p",
        }),
      [
        "POST",
        "v1/tobrel/drama/storyboard/7/video",
        { audio: true, duration: 5, provider: "p", regenerate: false, resolution: "720p" },
      ],
    ],
    [
      "getStoryboardVersions",
      () => api.getStoryboardVersions(7, "video"),
      ["GET", "v1/tobrel/drama/storyboard/7/video/versions"],
    ],
    [
      "postStoryboardActivate",
      () => api.postStoryboardActivate(7, "image", 3),
      ["POST", "v1/tobrel/drama/storyboard/7/image/activate", { versionId: 3 }],
    ],
  ],
  ["uploadStoryboardImage"],
);

describeBodies([
  ["a blank rewrite without force", () => api.postEpisodeRewrite(30, "   "), {}],
  ["apply without force", () => api.postEpisodeApplyContent(30), {}],
  [
    "a storyboard image without HD or prompt",
    () => api.postStoryboardImage(7, { regenerate: false }),
    { regenerate: false },
  ],
]);

describe("request bodies with optional keys", () => {
  it("sends no group-video options when none are given", async () => {
    const shell = serviceShell();
    await api.quoteGroupVideos(12, 30, 1);
    expect(Object.keys(requests(shell)[0].body as object)).toEqual([
      "dryRun",
      "episodeId",
      "forcePerShot",
      "groupIndex",
      "phase",
      "scope",
    ]);
  });
});

describeReplies([
  [
    "versions known only by versionId",
    () => api.getStoryboardVersions(1, "image"),
    [{ versionId: 7 }, { id: 3, versionId: 9 }],
    [
      { id: 7, versionId: 7 },
      { id: 3, versionId: 9 },
    ],
  ],
  [
    "whole-clip groups without the per-shot ones",
    () => api.postEpisodeWholeclipGroups(1),
    { groups: [{ index: 0, perShot: true }, { index: 1, perShot: false }, { index: 2 }] },
    [{ index: 1, perShot: false }, { index: 2 }],
  ],
]);

describeUploads(
  [
    [
      "storyboard image",
      () => api.uploadStoryboardImage(7),
      picked({ imageUrl: "u" }),
      { fileName: "me.png", imageUrl: "u" },
    ],
  ],
  [["storyboard image", () => api.uploadStoryboardImage(7)]],
);
