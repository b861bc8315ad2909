import { afterEach } from "vitest";
import * as api from "./academy";
import { describeBodies, describeWrappers, resetShell } from "./testing";

afterEach(resetShell);

describeWrappers(api, [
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
]);

describeBodies([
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
]);
