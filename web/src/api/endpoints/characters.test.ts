import { afterEach } from "vitest";
import * as api from "./characters";
import { describeBodies, describeUploads, describeWrappers, picked, resetShell } from "./testing";

afterEach(resetShell);

describeWrappers(
  api,
  [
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
  ],
  ["uploadCharacterReference"],
);

describeBodies([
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
  ["a regeneration prompt", () => api.postCharacterRegenerate(4, " taller "), { prompt: "taller" }],
]);

describeUploads(
  [
    [
      "character reference",
      () => api.uploadCharacterReference(4),
      picked({ imageUrl: "r" }),
      { fileName: "me.png", imageUrl: "r" },
    ],
  ],
  [["character reference", () => api.uploadCharacterReference(4)]],
);
