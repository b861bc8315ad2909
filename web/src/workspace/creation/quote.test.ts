import { afterEach, describe, expect, it, vi } from "vitest";
import type { UserProfile } from "../../api/types";
import { estimateKey, estimateParams, pointsOf, refreshBalance } from "./quote";

const request = {
  mode: "interactive",
  workflow: "auto",
  artStyle: "anime",
  episodeLength: "short",
  videoResolution: "480p",
} as const;

describe("estimateParams", () => {
  it("asks with media exactly for the auto workflow", () => {
    expect(estimateParams(request, "auto")).toMatchObject({ genMedia: true, workflow: "auto" });
    expect(estimateParams(request, "step")).toMatchObject({ genMedia: false, workflow: "step" });
  });
});

describe("estimateKey", () => {
  it("ignores the workflow but follows the settings and the catalogue", () => {
    const base = estimateKey(request, null);
    expect(estimateKey({ ...request, workflow: "step" }, null)).toBe(base);
    expect(estimateKey({ ...request, artStyle: "clay" }, null)).not.toBe(base);
    expect(estimateKey(request, { tiers: [], actions: {}, memberDiscount: 0.8 })).not.toBe(base);
  });
});

describe("pointsOf", () => {
  it.each<[UserProfile | null, number | null]>([
    [{ account: 40, extra_account: 10 }, 50],
    [{ account: 40 }, 40],
    [{ account: -3, extra_account: 7 }, 7],
    [{}, null],
    [null, null],
  ])("%j gives %s", (profile, points) => {
    expect(pointsOf(profile)).toBe(points);
  });
});

describe("refreshBalance", () => {
  afterEach(() => vi.useRealTimers());

  it("answers null when the read fails or takes longer than 6 s", async () => {
    await expect(refreshBalance(() => Promise.reject(new Error("down")))).resolves.toBeNull();
    vi.useFakeTimers();
    const late = refreshBalance(() => new Promise<UserProfile>(() => undefined));
    await vi.advanceTimersByTimeAsync(6_000);
    await expect(late).resolves.toBeNull();
  });
});
