import { afterEach, describe, expect, it } from "vitest";
import * as api from "./collections";
import { describeWrappers, requests, resetShell, serviceShell, type Wrapper } from "./testing";

afterEach(resetShell);

describeWrappers(api, [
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
]);

describe("request bodies with optional keys", () => {
  it.each<[string, Wrapper, unknown]>([
    [
      "a collection with defaults",
      () => api.postCollections("C", { stylePrompt: "s" }),
      { title: "C", defaults: { stylePrompt: "s" } },
    ],
    [
      "a collection edit keeps the other defaults",
      () =>
        api.patchCollection(5, { title: "T", defaults: { stylePrompt: "s", artStyle: "anime" } }),
      { title: "T", defaults: { stylePrompt: "s", artStyle: "anime" } },
    ],
  ])("%s", async (_name, call, body) => {
    const shell = serviceShell();
    await call();
    expect(requests(shell)[0].body).toEqual(body);
  });
});

describe("reply shapes", () => {
  it.each<[string, Wrapper, unknown, unknown]>([
    [
      "a collection delete without a count",
      () => api.deleteCollection(1),
      {},
      { detachedProjects: 0 },
    ],
    [
      "a collection without projects",
      () => api.getCollection(1),
      { collection: { id: 1 } },
      { collection: { id: 1 }, projects: [] },
    ],
  ])("%s", async (_name, call, data, answer) => {
    serviceShell(() => data);
    await expect(call()).resolves.toEqual(answer);
  });
});
