import { describe, expect, it } from "vitest";
import type { QualityTierCatalog } from "./types";
import { creationPrices, shotVideoPrice, videoPricePerShot } from "./prices";

const tier = (resolution: string, base: number) => ({
  tier: resolution,
  provider: "standard",
  resolution,
  businessResolution: resolution,
  durations: [
    { seconds: 5, credits: base, memberCredits: base - 1 },
    { seconds: 10, credits: base * 2, memberCredits: base * 2 - 1 },
  ],
});

const catalog: QualityTierCatalog = {
  tiers: [tier("720p", 20), tier("1080p", 40)],
  actions: { script: { credits: 30, memberCredits: 24 }, outline: { credits: 10 } as never },
};

describe("prices handed to dialogs", () => {
  it.each([
    [7, "720p", 19],
    [7.5, "720p", 19],
    [8, "1080p", 79],
    [0, "1080p", 39],
    [undefined, "4k", 19],
  ])("a %s s shot at %s costs %i", (seconds, resolution, price) => {
    expect(
      shotVideoPrice(
        catalog,
        { videoResolution: resolution, videoDuration: 5 },
        { durationSec: seconds as number },
      ),
    ).toBe(price);
  });

  it.each([
    [{ videoResolution: "1080p", videoDuration: 10 }, 79],
    [{ videoResolution: "1080p", videoDuration: 7 }, 39],
    [{ videoResolution: "720p" }, 19],
  ])("a new episode's shot for %j costs %i", (project, price) => {
    expect(videoPricePerShot(catalog, project)).toBe(price);
  });

  it("takes member prices for creation and gives none without a catalogue", () => {
    expect(creationPrices(catalog)).toEqual({ auto: 24, director: 24, adapt: 10 });
    expect(creationPrices({ tiers: [], actions: {} })).toBeUndefined();
    expect(shotVideoPrice({ tiers: [], actions: {} }, undefined, undefined)).toBeUndefined();
  });
});
