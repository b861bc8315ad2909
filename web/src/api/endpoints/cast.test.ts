import { afterEach } from "vitest";
import * as api from "./cast";
import {
  describeBodies,
  describeRefusedReplies,
  describeReplies,
  describeWrappers,
  resetShell,
} from "./testing";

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

describeBodies([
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
]);

describeReplies([
  ["a cast list that is missing", () => api.getCastGenerated(), {}, []],
  ["a promoted cast character", () => api.postCastPromote(1), { character: { id: 4 } }, { id: 4 }],
  [
    "a cast list",
    () => api.getCast(),
    { characters: [{ id: 4 }], limit: 5, tier: 2 },
    { characters: [{ id: 4 }], limit: 5, tier: 2 },
  ],
]);

const newCharacter = () =>
  api.postCast({ age: "adult", description: "", kind: "pet", lang: "en", name: "Rex" });

describeRefusedReplies([
  ["a cast list without characters", () => api.getCast(), { limit: 5, tier: 2 }],
  ["a cast list with an empty entry", () => api.getCast(), { characters: [null] }],
  ["a created character that is missing", newCharacter, {}],
  ["a created character without an id", newCharacter, { character: { name: "Rex" } }],
  ["a promoted character that is missing", () => api.postCastPromote(1), { character: null }],
]);
