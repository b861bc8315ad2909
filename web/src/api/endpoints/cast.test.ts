import { afterEach, describe, expect, it } from "vitest";
import * as api from "./cast";
import { describeWrappers, requests, resetShell, serviceShell, type Wrapper } from "./testing";

afterEach(resetShell);

describeWrappers(api, [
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
]);

describe("request bodies with optional keys", () => {
  it.each<[string, Wrapper, unknown]>([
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
  ])("%s", async (_name, call, body) => {
    const shell = serviceShell();
    await call();
    expect(requests(shell)[0].body).toEqual(body);
  });
});

describe("reply shapes", () => {
  it.each<[string, Wrapper, unknown, unknown]>([
    ["a cast list that is missing", () => api.getCastGenerated(), {}, []],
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
});
