import { afterEach, describe, expect, it, vi } from "vitest";
import routeTable from "../../../src/service/api_routes.json";
import { installFakeShell, type FakeShell } from "../bridge/fakeShell";
import { SorvantaApiError } from "./errors";
import * as api from "./index";

afterEach(() => {
  delete window.__SORVANTA_SHELL__;
  vi.useRealTimers();
});

// A reply that satisfies every wrapper's shape checks.
const anyData = {
  list: [],
  pagination: { total: 0, page: 1, limit: 50, totalPages: 0 },
  status: 1,
  taskId: 5,
  estimate: 1,
  listEstimate: 1,
  media: false,
};

function serviceShell(
  reply: (args: Record<string, unknown>) => unknown = () => anyData,
): FakeShell {
  return installFakeShell((command, args) => {
    if (command === "api_request") {
      const answer = reply(args ?? {});
      return answer instanceof Promise ? answer : { status: 200, body: { error: 0, data: answer } };
    }
    return {
      fileName: "pick.png",
      response: { status: 200, body: { error: 0, data: { imageUrl: "u" } } },
    };
  });
}

function requests(shell: FakeShell) {
  return shell.calls
    .filter((call) => call.command === "api_request")
    .map(({ args }) => {
      const request: Record<string, unknown> = { method: args?.method, path: args?.path };
      if (args && "body" in args) request.body = args.body;
      return request;
    });
}

type Wrapper = () => Promise<unknown>;
type Expected = [method: string, path: string, body?: unknown];

// Every endpoint wrapper with the request it must send.
const wrapperRequests: [string, Wrapper, Expected][] = [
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
    ["GET", "v1/tobrel/drama/episode-cost-estimate?artStyle=noir+film&genMedia=true&projectId=12"],
  ],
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
        boards: [{ boardId: 7, dialogueLines: [{ speaker: "A", text: "hi" }], videoDesc: "waits" }],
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
    ["POST", "v1/tobrel/drama/storyboard/7/image", { hd: true, prompt: "rain", regenerate: true }],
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
  [
    "postCharacterAssign",
    () => api.postCharacterAssign(4, 9),
    ["POST", "v1/tobrel/drama/character/4/assign", { castCharacterId: 9 }],
  ],
  [
    "putCharacter",
    () => api.putCharacter(4, { description: "d", gender: "female", name: "Mia" }),
    [
      "PUT",
      "v1/tobrel/drama/character/4",
      { description: "d", gender: "female", name: "Mia", voiceId: null },
    ],
  ],
  ["deleteCharacter", () => api.deleteCharacter(4), ["DELETE", "v1/tobrel/drama/character/4"]],
  [
    "postCharacterRegenerate",
    () => api.postCharacterRegenerate(4, "   "),
    ["POST", "v1/tobrel/drama/character/4/regenerate", {}],
  ],
  ["getCast", () => api.getCast(), ["GET", "v1/tobrel/drama/cast"]],
  ["getCastGenerated", () => api.getCastGenerated(), ["GET", "v1/tobrel/drama/cast/generated"]],
  [
    "postCast",
    () =>
      api.postCast({
        age: "adult",
        description: "",
        gender: "male",
        kind: "pet",
        lang: "en",
        name: "Rex",
        referenceImageUrls: [],
      }),
    [
      "POST",
      "v1/tobrel/drama/cast",
      { age: "adult", description: "", kind: "pet", lang: "en", name: "Rex" },
    ],
  ],
  ["putCast", () => api.putCast(9, "Mia"), ["PUT", "v1/tobrel/drama/cast/9", { name: "Mia" }]],
  ["deleteCast", () => api.deleteCast(9), ["DELETE", "v1/tobrel/drama/cast/9"]],
  [
    "postCastPromote",
    () => api.postCastPromote(4),
    ["POST", "v1/tobrel/drama/cast/promote", { characterId: 4 }],
  ],
  [
    "getCastAppearances",
    () => api.getCastAppearances(9),
    ["GET", "v1/tobrel/drama/cast/9/appearances"],
  ],
  ["getCastStyles", () => api.getCastStyles(9), ["GET", "v1/tobrel/drama/cast/9/styles"]],
  ["postCastRedraw", () => api.postCastRedraw(9), ["POST", "v1/tobrel/drama/cast/9/redraw", {}]],
  [
    "postCastRestyle",
    () => api.postCastRestyle(9, "anime"),
    ["POST", "v1/tobrel/drama/cast/9/restyle", { styleToken: "anime" }],
  ],
  ["getCollections", () => api.getCollections(), ["GET", "v1/tobrel/collections"]],
  ["getCollection", () => api.getCollection(5), ["GET", "v1/tobrel/collections/5"]],
  [
    "postCollections",
    () => api.postCollections(" Noir "),
    ["POST", "v1/tobrel/collections", { title: "Noir" }],
  ],
  [
    "patchCollection",
    () => api.patchCollection(5, { title: "T", defaults: { stylePrompt: "s" } }),
    ["PATCH", "v1/tobrel/collections/5", { title: "T", defaults: { stylePrompt: "s" } }],
  ],
  ["deleteCollection", () => api.deleteCollection(5), ["DELETE", "v1/tobrel/collections/5"]],
  [
    "getQualityTiers",
    () => api.getQualityTiers("clip"),
    ["GET", "v1/tobrel/quality-tiers?surface=clip"],
  ],
  [
    "getTemplateFeed",
    () => api.getTemplateFeed("clip"),
    ["GET", "v1/tobrel/drama/template-feed?limit=60&kind=clip"],
  ],
  [
    "postTemplateCast",
    () =>
      api.postTemplateCast(3, {
        displayName: " ",
        idempotencyKey: "k",
        lang: "en",
        photoUrl: "u",
        tier: "pro",
      }),
    [
      "POST",
      "v1/tobrel/drama/template/3/cast",
      {
        autoPilot: true,
        characterPhotos: [{ characterName: "", photoUrl: "u" }],
        idempotencyKey: "k",
        lang: "en",
        tier: "pro",
      },
    ],
  ],
  [
    "postImageToVideo",
    () => api.postImageToVideo({ prompt: "p" }),
    ["POST", "v1/tobrel/image-to-video", { prompt: "p" }],
  ],
  ["getTask", () => api.getTask(17), ["GET", "v1/tobrel/task/17"]],
  [
    "getHistory",
    () => api.getHistory(0, 500),
    ["GET", "v1/tobrel/history?page=1&limit=50&scope=clip"],
  ],
  ["deleteTask", () => api.deleteTask(17), ["DELETE", "v1/tobrel/task/17"]],
  [
    "postPolishPromptClip",
    () => api.postPolishPromptClip({ text: "t", surface: "x" }),
    ["POST", "v1/tobrel/polish-prompt", { text: "t", surface: "clip" }],
  ],
  [
    "postPolishPromptIdea",
    () => api.postPolishPromptIdea({ artStyle: "a", lang: "en", text: "t" }),
    ["POST", "v1/tobrel/polish-prompt", { artStyle: "a", lang: "en", text: "t", surface: "idea" }],
  ],
  [
    "postAssetCheck",
    () => api.postAssetCheck("u"),
    ["POST", "v1/tobrel/asset-check", { url: "u" }],
  ],
  [
    "getAcademyCatalog",
    () => api.getAcademyCatalog("zh Hant"),
    ["GET", "v1/tobrel/academy/catalog?lang=zh%20Hant"],
  ],
  [
    "getAcademyLesson",
    () => api.getAcademyLesson("intro-1", "en"),
    ["GET", "v1/tobrel/academy/lessons/intro-1?lang=en"],
  ],
  ["getAcademyProgress", () => api.getAcademyProgress(), ["GET", "v1/tobrel/academy/progress"]],
  [
    "putAcademyLessonProgress",
    () => api.putAcademyLessonProgress("intro-1", true, 100),
    ["PUT", "v1/tobrel/academy/lessons/intro-1/progress", { completed: true, progressPct: 100 }],
  ],
  [
    "getAcademyPromptQuota",
    () => api.getAcademyPromptQuota(),
    ["GET", "v1/tobrel/academy/prompt/quota"],
  ],
  [
    "postAcademyPromptGenerate",
    () =>
      api.postAcademyPromptGenerate({
        durationSec: 8,
        idea: "i",
        idempotencyKey: "academy-1",
        lang: "en",
        ratio: "9:16",
      }),
    [
      "POST",
      "v1/tobrel/academy/prompt/generate",
      { durationSec: 8, idea: "i", idempotencyKey: "academy-1", lang: "en", ratio: "9:16" },
    ],
  ],
  ["getUserInfo", () => api.getUserInfo(), ["GET", "v1/users/get_user_info"]],
  ["getCheckUserBind", () => api.getCheckUserBind(), ["GET", "v1/users/check_user_bind"]],
  [
    "postUpdateProfile",
    () => api.postUpdateProfile({ gender: 1, nick_name: "Mia" }),
    ["POST", "v1/users/update_profile", { gender: 1, nick_name: "Mia" }],
  ],
  [
    "postChangeEmail",
    () => api.postChangeEmail(" Mia@Example.COM ", " 123 "),
    ["POST", "v1/users/change_email", { code: "123", email: "mia@example.com" }],
  ],
  [
    "postChangePhone",
    () => api.postChangePhone(" 13800 ", " 9 "),
    ["POST", "v1/users/change_phone", { code: "9", phoneNumber: "13800" }],
  ],
  [
    "postAppAccountClose",
    () => api.postAppAccountClose(),
    ["POST", "v1/users/app_account/close", {}],
  ],
  [
    "postAppAccountCancelClose",
    () => api.postAppAccountCancelClose(),
    ["POST", "v1/users/app_account/cancel_close", {}],
  ],
  [
    "getPointsHistory",
    () => api.getPointsHistory(0, 500),
    ["GET", "v1/users/points-history?lastId=0&limit=50"],
  ],
  ["getMyOrders", () => api.getMyOrders(44, 0), ["GET", "v1/payments/my-orders?lastId=44&limit=1"]],
  [
    "getNotificationsInbox",
    () => api.getNotificationsInbox(),
    ["GET", "v1/notifications/inbox?limit=30&unreadOnly=0"],
  ],
  [
    "getNotificationsUnreadCounts",
    () => api.getNotificationsUnreadCounts(),
    ["GET", "v1/notifications/unread-counts"],
  ],
  [
    "postNotificationsReadAll",
    () => api.postNotificationsReadAll(),
    ["POST", "v1/notifications/read-all", {}],
  ],
  [
    "patchNotificationsRead",
    () => api.patchNotificationsRead("3f2a-bc.9_x"),
    ["PATCH", "v1/notifications/3f2a-bc.9_x/read", {}],
  ],
  ["getReferralMyCode", () => api.getReferralMyCode(), ["GET", "v1/users/referral/my-code"]],
  [
    "postReferralGenerateCode",
    () => api.postReferralGenerateCode(),
    ["POST", "v1/users/referral/generate-code", {}],
  ],
  ["getReferralStats", () => api.getReferralStats(), ["GET", "v1/users/referral/stats"]],
  [
    "getReferralRecords",
    () => api.getReferralRecords(),
    ["GET", "v1/users/referral/records?lastId=0&limit=30"],
  ],
  ["getReferralCanUse", () => api.getReferralCanUse(), ["GET", "v1/users/referral/can-use"]],
  [
    "postReferralUseCode",
    () => api.postReferralUseCode("  ab12c "),
    ["POST", "v1/users/referral/use-code", { code: "AB12C" }],
  ],
  ["getFeedback", () => api.getFeedback(), ["GET", "v1/feedback?lastId=0&limit=30"]],
  [
    "postFeedback",
    () =>
      api.postFeedback({
        contact: "  ",
        description: " broken ",
        appVersion: "1.0.14",
        osVersion: "WebKit",
        screenshotUrls: ["1", "2", "3", "4", "5", "6", "7", "8"],
        title: " Crash ",
        type: "bug",
      }),
    [
      "POST",
      "v1/feedback",
      {
        description: "broken",
        deviceInfo: {
          appVersion: "1.0.14",
          deviceModel: "Mac",
          osVersion: "WebKit",
          platform: "macOS",
        },
        priority: "medium",
        screenshotUrls: ["1", "2", "3", "4", "5"],
        title: "Crash",
        type: "bug",
      },
    ],
  ],
  ["deleteFeedback", () => api.deleteFeedback(8), ["DELETE", "v1/feedback/8"]],
  [
    "getFeedbackMessages",
    () => api.getFeedbackMessages(8, -3, 500),
    ["GET", "v1/feedback/8/messages?lastId=0&limit=50"],
  ],
  [
    "postFeedbackMessages",
    () =>
      api.postFeedbackMessages(8, {
        content: " ",
        imageUrls: Array.from({ length: 12 }, (_, i) => `${i}`),
      }),
    [
      "POST",
      "v1/feedback/8/messages",
      { imageUrls: ["0", "1", "2", "3", "4", "5", "6", "7", "8"] },
    ],
  ],
];

// Exports that send nothing themselves or are covered by their own tests below.
const notEndpointWrappers = new Set([
  "bindAppleAccount",
  "costEstimateQuery",
  "cursorPagination",
  "getPricesAndStyles",
  "importDocument",
  "readClipTaskStart",
  "requestEmailChangeCode",
  "requestPhoneChangeCode",
  "uploadAvatar",
  "uploadCharacterReference",
  "uploadFeedbackScreenshot",
  "uploadImage",
  "uploadStoryboardImage",
  "validateCostEstimate",
]);

/** The native side's route grammar: ":id" digits, ":token" letters, digits, "-", ".", "_" or "%2F". */
function matchesRoute(route: string, pattern: string): boolean {
  const parts = route.split("/");
  const patternParts = pattern.split("/");
  if (parts.length !== patternParts.length) return false;
  return patternParts.every((segment, index) => {
    const part = parts[index];
    if (segment === ":id") return /^[0-9]+$/.test(part);
    if (segment === ":token")
      return part.length <= 160 && /^(?:[A-Za-z0-9._-]|%2[Ff])+$/.test(part);
    return segment === part;
  });
}

function allowed(method: string, path: string): boolean {
  if (method !== "GET" && path.includes("?")) return false;
  const route = path.split("?")[0].replace(/\/+$/, "");
  const patterns = (routeTable.routes as Record<string, string[]>)[method] ?? [];
  return patterns.some((pattern) => matchesRoute(route, pattern));
}

describe("endpoint wrappers", () => {
  it.each(wrapperRequests)("%s sends its request", async (_name, call, [method, path, body]) => {
    const shell = serviceShell();
    await call();
    const expected: Record<string, unknown> = { method, path };
    if (body !== undefined) expected.body = body;
    expect(requests(shell)[0]).toEqual(expected);
  });

  it.each(wrapperRequests)("%s stays inside the native route allowlist", async (_name, call) => {
    const shell = serviceShell();
    await call();
    for (const { method, path } of requests(shell)) {
      expect(allowed(String(method), String(path)), `${method} ${path}`).toBe(true);
    }
  });

  it("covers every wrapper the module exports", () => {
    const covered = new Set(wrapperRequests.map(([name]) => name));
    const endpointModules = import.meta.glob<Record<string, unknown>>(
      ["./endpoints/*.ts", "!./endpoints/reading.ts"],
      {
        eager: true,
      },
    );
    const missing = Object.values(endpointModules)
      .flatMap((module) => Object.entries(module))
      .filter(
        ([name, value]) =>
          typeof value === "function" && !covered.has(name) && !notEndpointWrappers.has(name),
      )
      .map(([name]) => name);
    expect(missing).toEqual([]);
  });

  it("reads prices and styles together", async () => {
    const shell = serviceShell((args) =>
      String(args.path).includes("styles") ? { active: [] } : { tiers: [] },
    );
    await expect(api.getPricesAndStyles()).resolves.toEqual({
      prices: { tiers: [] },
      styles: { active: [] },
    });
    expect(requests(shell).map((r) => r.path)).toEqual([
      "v1/tobrel/quality-tiers?surface=drama",
      "v1/tobrel/drama/styles",
    ]);
  });
});

describe("request bodies with optional keys", () => {
  it.each<[string, Wrapper, unknown]>([
    ["a blank rewrite without force", () => api.postEpisodeRewrite(30, "   "), {}],
    ["title hooks without regenerate", () => api.postProjectTitleHooks(12), {}],
    ["apply without force", () => api.postEpisodeApplyContent(30), {}],
    ["a message of blanks and no images", () => api.postFeedbackMessages(8, { content: "  " }), {}],
    [
      "a read-all with a category",
      () => api.postNotificationsReadAll("task"),
      { category: "task" },
    ],
    [
      "a person with photos",
      () =>
        api.postCast({
          age: "adult",
          description: "d",
          gender: "male",
          kind: "human",
          lang: "ja",
          name: "K",
          referenceImageUrls: ["u"],
        }),
      {
        age: "adult",
        description: "d",
        gender: "male",
        kind: "human",
        lang: "ja",
        name: "K",
        referenceImageUrls: ["u"],
      },
    ],
    [
      "a character with an age and a voice",
      () =>
        api.putCharacter(4, {
          age: "teen",
          description: "",
          gender: "male",
          name: "B",
          voiceId: "husky",
        }),
      { age: "teen", description: "", gender: "male", name: "B", voiceId: "husky" },
    ],
    [
      "a regeneration prompt",
      () => api.postCharacterRegenerate(4, " taller "),
      { prompt: "taller" },
    ],
    [
      "a collection with defaults",
      () => api.postCollections("C", { stylePrompt: "s" }),
      { title: "C", defaults: { stylePrompt: "s" } },
    ],
    [
      "a storyboard image without HD or prompt",
      () => api.postStoryboardImage(7, { regenerate: false }),
      { regenerate: false },
    ],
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
    [
      "a template cast with a lead name",
      () =>
        api.postTemplateCast(3, {
          displayName: " Ann ",
          idempotencyKey: "k",
          lang: "en",
          photoUrl: "u",
          tier: "t",
        }),
      {
        autoPilot: true,
        characterPhotos: [{ characterName: "", displayName: "Ann", photoUrl: "u" }],
        idempotencyKey: "k",
        lang: "en",
        tier: "t",
      },
    ],
    [
      "a prompt-lab request inside a lesson",
      () =>
        api.postAcademyPromptGenerate({
          durationSec: 8,
          idea: "i",
          idempotencyKey: "k",
          lang: "en",
          lessonSlug: "l",
          ratio: "1:1",
        }),
      { durationSec: 8, idea: "i", idempotencyKey: "k", lang: "en", lessonSlug: "l", ratio: "1:1" },
    ],
    [
      "feedback with a contact and no screenshots",
      () =>
        api.postFeedback({
          contact: " me@x ",
          description: "d",
          appVersion: "1",
          title: "t",
          type: "other",
        }),
      {
        contact: "me@x",
        description: "d",
        deviceInfo: { appVersion: "1", deviceModel: "Mac", osVersion: "macOS", platform: "macOS" },
        priority: "medium",
        title: "t",
        type: "other",
      },
    ],
  ])("%s", async (_name, call, body) => {
    const shell = serviceShell();
    await call();
    expect(requests(shell)[0].body).toEqual(body);
  });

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

  it("form-encodes the inbox query with its optional keys", async () => {
    const shell = serviceShell();
    await api.getNotificationsInbox({ limit: 0, category: "billing", cursor: "a b&c" });
    expect(requests(shell)[0].path).toBe(
      "v1/notifications/inbox?limit=1&unreadOnly=0&category=billing&cursor=a+b%26c",
    );
  });
});

describe("reply shapes", () => {
  it.each<[string, Wrapper, unknown, unknown]>([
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
    [
      "a collection delete without a count",
      () => api.deleteCollection(1),
      {},
      { detachedProjects: 0 },
    ],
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
    ["a cast list that is missing", () => api.getCastGenerated(), {}, []],
    [
      "a collection without projects",
      () => api.getCollection(1),
      { collection: { id: 1 } },
      { collection: { id: 1 }, projects: [] },
    ],
    [
      "inbox paging missing",
      () => api.getNotificationsInbox(),
      { items: "x" },
      { items: [], pagination: { cursor: null, hasMore: false } },
    ],
    [
      "feedback paging missing",
      () => api.getFeedback(),
      {},
      { items: [], pagination: { hasMore: false } },
    ],
    [
      "referral records",
      () => api.getReferralRecords(),
      { hasMore: 1, list: [{ id: 1 }] },
      { hasMore: false, list: [{ id: 1 }] },
    ],
    [
      "a polished clip prompt with its reason",
      () => api.postPolishPromptClip({}),
      { polished: { displayText: "d" }, reason: "seeded" },
      { displayText: "d", reason: "seeded" },
    ],
    [
      "no polished prompt",
      () => api.postPolishPromptIdea({ artStyle: "", lang: "en", text: "" }),
      { reason: "x" },
      null,
    ],
    [
      "a promoted cast character",
      () => api.postCastPromote(1),
      { character: { id: 4 } },
      { id: 4 },
    ],
  ])("%s", async (_name, call, data, answer) => {
    serviceShell(() => data);
    await expect(call()).resolves.toEqual(answer);
  });

  it("reads cursor paging from the raw reply body", async () => {
    installFakeShell(() => ({
      status: 200,
      body: { error: 0, data: { items: [{ id: 1 }] }, pagination: { hasMore: true, lastId: 1 } },
    }));
    await expect(api.getPointsHistory()).resolves.toEqual({
      items: [{ id: 1 }],
      pagination: { hasMore: true, lastId: 1 },
    });
    installFakeShell(() => ({ status: 200, body: { error: 0, data: { items: [] } } }));
    await expect(api.getMyOrders()).resolves.toEqual({ items: [], pagination: { hasMore: false } });
  });

  it.each([
    [{ status: 404, body: { error: 40401, message: "none" } }, null],
    [{ status: 200, body: { error: 0, data: { code: "AB12" } } }, { code: "AB12" }],
  ])("reads a referral code reply %j as %j", async (reply, answer) => {
    installFakeShell(() => reply);
    await expect(api.getReferralMyCode()).resolves.toEqual(answer);
  });
});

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

describe("clip tasks", () => {
  const reply = (status: number, body: unknown) => ({ status, body });

  it.each([
    [reply(200, { error: 2, data: { taskId: 17 } }), { inProgress: true, taskId: 17 }],
    [reply(200, { error: 2, data: { taskId: "17" } }), { inProgress: true, taskId: 17 }],
    [reply(200, { error: 0, data: { taskId: 9 } }), { inProgress: false, taskId: 9 }],
  ])("reads a start reply %j", (result, start) => {
    expect(api.readClipTaskStart(result)).toEqual(start);
  });

  it.each([
    [reply(200, { error: 2, message: "Busy", data: {} }), "Busy", 2],
    [reply(200, { error: 2 }), "The active clip could not be loaded.", 2],
    [reply(200, { error: 0, data: { taskId: 0 } }), "Sorvanta returned an invalid clip task.", 1],
    [reply(200, { error: 0, data: { taskId: 2.5 } }), "Sorvanta returned an invalid clip task.", 1],
    [reply(400, { error: 2, message: "Refused" }), "Refused", 400],
  ])("refuses a start reply %j", (result, message, code) => {
    let failure: unknown;
    try {
      api.readClipTaskStart(result);
    } catch (error) {
      failure = error;
    }
    expect(failure).toBeInstanceOf(SorvantaApiError);
    expect(failure).toMatchObject({ message, code });
  });

  it.each([
    [
      { id: 17, status: "1" },
      { id: 17, status: 1 },
    ],
    [
      { status: -1, resultUrl: null },
      { id: 5, status: -1, resultUrl: null },
    ],
    [
      { id: 0, status: 2 },
      { id: 5, status: 2 },
    ],
  ])("reads a task %j", async (data, task) => {
    serviceShell(() => data);
    await expect(api.getTask(5)).resolves.toEqual(task);
  });

  it.each([[{ status: 3 }], [{ status: null }], [{}]])("refuses a task %j", async (data) => {
    serviceShell(() => data);
    await expect(api.getTask(5)).rejects.toMatchObject({
      message: "This clip task is not available.",
      code: 1,
    });
  });

  const page = (fields: object) => ({
    list: [],
    pagination: { total: 0, page: 1, limit: 50, totalPages: 0 },
    ...fields,
  });

  it("keeps the clip entries of a history page", async () => {
    serviceShell(() =>
      page({
        list: [
          { id: "4", status: "2", type: "image_to_video" },
          { id: 5, status: 0, type: "text_to_image" },
          { id: 6, status: -1, type: "text_to_video", prompt: "p" },
        ],
      }),
    );
    await expect(api.getHistory(1)).resolves.toEqual({
      list: [
        { id: 4, status: 2, type: "image_to_video" },
        { id: 6, status: -1, type: "text_to_video", prompt: "p" },
      ],
      pagination: { total: 0, page: 1, limit: 50, totalPages: 0 },
    });
  });

  it.each([
    [
      "another page",
      page({ pagination: { total: 0, page: 2, limit: 50, totalPages: 0 } }),
      "Sorvanta returned invalid clip history pagination.",
    ],
    [
      "a limit above 50",
      page({ pagination: { total: 0, page: 1, limit: 51, totalPages: 0 } }),
      "Sorvanta returned invalid clip history pagination.",
    ],
    [
      "no list",
      { pagination: { total: 0, page: 1, limit: 50, totalPages: 0 } },
      "Sorvanta returned invalid clip history pagination.",
    ],
    [
      "a bad id",
      page({ list: [{ id: 0, status: 1, type: "image_to_video" }] }),
      "Sorvanta returned an invalid clip history task.",
    ],
    [
      "a bad status",
      page({ list: [{ id: 1, status: 5, type: "text_to_video" }] }),
      "Sorvanta returned an invalid clip history task.",
    ],
  ])("refuses a history page with %s", async (_name, data, message) => {
    serviceShell(() => data);
    await expect(api.getHistory(1)).rejects.toMatchObject({ message, code: 1 });
  });

  it.each<[string, () => void, string]>([
    ["an unknown verdict", () => serviceShell(() => ({ verdict: "maybe" })), "unknown"],
    ["a person", () => serviceShell(() => ({ verdict: "person" })), "person"],
    [
      "a refusal",
      () =>
        installFakeShell(() => ({ status: 200, body: { error: 1, data: { verdict: "clean" } } })),
      "unknown",
    ],
    [
      "a server error",
      () =>
        installFakeShell(() => ({ status: 503, body: { error: 0, data: { verdict: "clean" } } })),
      "unknown",
    ],
    [
      "a network failure",
      () =>
        installFakeShell(() => {
          throw "SORVANTA_NETWORK_ERROR";
        }),
      "unknown",
    ],
    ["no shell", () => undefined, "unknown"],
  ])("checks an asset with %s as %s", async (_name, setUp, verdict) => {
    setUp();
    await expect(api.postAssetCheck("https://x/a.jpg", "photo")).resolves.toBe(verdict);
  });
});

describe("picker and upload wrappers", () => {
  function uploadShell(upload: unknown) {
    return installFakeShell(() => upload);
  }
  const picked = (data: unknown) => ({
    fileName: "me.png",
    response: { status: 200, body: { error: 0, data } },
  });

  it.each<[string, Wrapper, unknown, unknown]>([
    [
      "storyboard image",
      () => api.uploadStoryboardImage(7),
      picked({ imageUrl: "u" }),
      { fileName: "me.png", imageUrl: "u" },
    ],
    [
      "character reference",
      () => api.uploadCharacterReference(4),
      picked({ imageUrl: "r" }),
      { fileName: "me.png", imageUrl: "r" },
    ],
    [
      "image",
      () => api.uploadImage(),
      picked("https://cos.test/i.jpg"),
      { fileName: "me.png", url: "https://cos.test/i.jpg" },
    ],
    ["avatar", () => api.uploadAvatar(), picked({ avatar: "a" }), "a"],
    [
      "feedback screenshot named by the reply",
      () => api.uploadFeedbackScreenshot(),
      picked({ fileName: "shot.jpg", url: "s" }),
      { fileName: "shot.jpg", url: "s" },
    ],
    [
      "feedback screenshot",
      () => api.uploadFeedbackScreenshot(),
      picked({ url: "s" }),
      { fileName: "me.png", url: "s" },
    ],
    [
      "document",
      () => api.importDocument(),
      picked({ docId: "d", suggestedMapping: [[1]], expiresIn: 60, fileName: "other" }),
      { docId: "d", suggestedMapping: [[1]], expiresIn: 60, fileName: "me.png" },
    ],
  ])("%s", async (_name, call, upload, answer) => {
    uploadShell(upload);
    await expect(call()).resolves.toEqual(answer);
  });

  it.each<[string, Wrapper]>([
    ["storyboard image", () => api.uploadStoryboardImage(7)],
    ["character reference", () => api.uploadCharacterReference(4)],
    ["image", () => api.uploadImage()],
    ["avatar", () => api.uploadAvatar()],
    ["feedback screenshot", () => api.uploadFeedbackScreenshot()],
    ["document", () => api.importDocument()],
  ])("a cancelled %s picker gives null", async (_name, call) => {
    uploadShell(null);
    await expect(call()).resolves.toBeNull();
  });

  it("reports a refused upload as a service error", async () => {
    uploadShell({
      fileName: "big.png",
      response: { status: 413, body: { error: 413, message: "SORVANTA_IMAGE_TOO_LARGE" } },
    });
    await expect(api.uploadImage()).rejects.toMatchObject({
      message: "SORVANTA_IMAGE_TOO_LARGE",
      code: 413,
    });
  });

  it("checks contact-change code replies and the Apple binding", async () => {
    const shell = installFakeShell(() => ({
      status: 200,
      body: { error: 0, data: { bound: true } },
    }));
    await expect(api.requestEmailChangeCode("a@b.c")).resolves.toBeUndefined();
    await expect(api.bindAppleAccount()).resolves.toEqual({ bound: true });
    installFakeShell(() => ({ status: 200, body: { error: 42, message: "Too often" } }));
    await expect(api.requestPhoneChangeCode("138")).rejects.toThrow("Too often");
    expect(shell.calls.map((call) => call.command)).toEqual([
      "account_send_email_code",
      "account_bind_apple",
    ]);
  });
});

describe("openUrl", () => {
  it("goes straight to the opener and passes failures on", async () => {
    const shell = installFakeShell(() => null);
    await api.openUrl("https://sorvanta.test/pricing");
    expect(shell.calls).toEqual([
      { command: "plugin:opener|open_url", args: { url: "https://sorvanta.test/pricing" } },
    ]);
    installFakeShell(() => {
      throw "not allowed";
    });
    await expect(api.openUrl("https://x")).rejects.toBe("not allowed");
  });
});
