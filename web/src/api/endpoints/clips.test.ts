import { afterEach, describe, expect, it } from "vitest";
import { installFakeShell } from "../../bridge/fakeShell";
import { SorvantaApiError } from "../errors";
import * as api from "./clips";
import {
  describeRefusedReplies,
  describeReplies,
  describeUploads,
  describeWrappers,
  picked,
  resetShell,
  serviceShell,
  uploadShell,
} from "./testing";

afterEach(resetShell);

describeWrappers(
  api,
  [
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
      [
        "POST",
        "v1/tobrel/polish-prompt",
        { artStyle: "a", lang: "en", text: "t", surface: "idea" },
      ],
    ],
    [
      "postAssetCheck",
      () => api.postAssetCheck("u"),
      ["POST", "v1/tobrel/asset-check", { url: "u" }],
    ],
  ],
  ["importDocument", "readClipTaskStart", "uploadImage"],
);

describeReplies([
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
]);

describeUploads(
  [
    [
      "image",
      () => api.uploadImage(),
      picked("https://cos.test/i.jpg"),
      { fileName: "me.png", url: "https://cos.test/i.jpg" },
    ],
    [
      "image answered as a record",
      () => api.uploadImage(),
      picked({ url: "https://cos.test/i.jpg" }),
      { fileName: "me.png", url: "https://cos.test/i.jpg" },
    ],
    [
      "document",
      () => api.importDocument(),
      picked({ docId: "d", suggestedMapping: [[1]], expiresIn: 60, fileName: "other" }),
      { docId: "d", suggestedMapping: [[1]], expiresIn: 60, fileName: "me.png" },
    ],
  ],
  [
    ["image", () => api.uploadImage()],
    ["document", () => api.importDocument()],
  ],
);

describeRefusedReplies(
  [
    ["an image upload without an address", () => api.uploadImage(), picked({ imageUrl: "u" })],
    ["an image upload of blanks", () => api.uploadImage(), picked("  ")],
  ],
  true,
);

describe("a refused upload", () => {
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
