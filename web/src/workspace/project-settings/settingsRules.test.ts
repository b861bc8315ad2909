import { describe, expect, it } from "vitest";
import type { QualityTier } from "../../api/types";
import {
  codePointCount,
  isToneLockedError,
  serviceMessageOf,
  tierChoices,
  toneState,
  videoSettingsOf,
} from "./settingsRules";

describe("toneState", () => {
  it.each([
    ["script_ready", false, true, null],
    ["images_ready", false, true, null],
    ["outline_ready", false, false, "desktop:projectSettings.toneBeforeScript"],
    ["script_generating", false, false, "desktop:projectSettings.toneBeforeScript"],
    ["completed", false, false, "desktop:projectSettings.toneLocked"],
    ["script_ready", true, false, "desktop:projectSettings.toneLocked"],
    ["draft", true, false, "desktop:projectSettings.toneLocked"],
  ] as const)("%s, locked %s", (status, locked, changeable, noticeKey) => {
    expect(toneState(status, locked)).toEqual({ changeable, noticeKey });
  });
});

describe("isToneLockedError", () => {
  it.each([
    [{ reason: "tone_locked" }, true],
    [{ reason: "invalid_tone_state" }, true],
    [new Error("当前阶段不可改调性"), true],
    [new Error("The Tone is LOCKED now"), true],
    [new Error("tone cannot be changed after scripts"), true],
    [new Error("locked tone"), false],
    [new Error("Network down"), false],
    ["tone_locked", false],
    [null, false],
  ])("%#", (error, locked) => {
    expect(isToneLockedError(error)).toBe(locked);
  });
});

describe("tiers", () => {
  const tier = (name: string, resolution: string, durations: QualityTier["durations"]) =>
    ({ tier: name, provider: "p", resolution, businessResolution: "", durations }) as QualityTier;
  const catalogue = [
    tier("standard", "720p", [
      { seconds: 5, credits: 20, memberCredits: 16 },
      { seconds: 10, credits: 40, memberCredits: 32 },
    ]),
    tier("", "1080p", [{ seconds: 8, credits: 50, memberCredits: undefined as unknown as number }]),
  ];

  it("prices the project's length, else 5 s, else the first entry, and marks the active one", () => {
    const choices = tierChoices(catalogue, { videoResolution: "1080p", videoDuration: 10 });
    expect(choices.map((c) => [c.key, c.resolution, c.active, c.price])).toEqual([
      ["standard", "720p", false, 32],
      ["hd", "1080p", true, 50],
    ]);
    expect(tierChoices(catalogue, { videoResolution: null, videoDuration: 7 })[0].price).toBe(16);
  });

  it("sends the provider and the business resolution before the plain one", () => {
    expect(videoSettingsOf({ ...catalogue[0], businessResolution: "720p-b" })).toEqual({
      videoProvider: "p",
      videoResolution: "720p-b",
    });
    expect(videoSettingsOf({ ...catalogue[0], provider: "", resolution: "" })).toEqual({});
  });

  it("reads the service's own message of a refused change", () => {
    expect(serviceMessageOf({ body: { message: "  ", errmsg: " Tier closed " } })).toBe(
      "Tier closed",
    );
    expect(serviceMessageOf(new Error("x"))).toBeNull();
  });
});

it("counts code points, as the title counter does", () => {
  const emoji = "😀".repeat(15);
  expect(emoji.length).toBe(30);
  expect(codePointCount(emoji)).toBe(15);
});
