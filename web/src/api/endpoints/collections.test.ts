import { afterEach } from "vitest";
import * as api from "./collections";
import { describeBodies, describeReplies, describeWrappers, resetShell } from "./testing";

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

describeBodies([
  [
    "a collection with defaults",
    () => api.postCollections("C", { stylePrompt: "s" }),
    { title: "C", defaults: { stylePrompt: "s" } },
  ],
  [
    "a collection edit keeps the other defaults",
    () => api.patchCollection(5, { title: "T", defaults: { stylePrompt: "s", artStyle: "anime" } }),
    { title: "T", defaults: { stylePrompt: "s", artStyle: "anime" } },
  ],
]);

describeReplies([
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
]);
