import { describe, expect, it } from "vitest";
import { episodeEstimate } from "./estimate";

describe("episodeEstimate", () => {
  const prices = { scriptPrice: 10, boardImagePrice: 2, videoPricePerShot: 5 };
  it.each([
    ["standard", prices, { boards: 24, film: 59 }],
    ["flash", prices, { boards: 16, film: 31 }],
    ["short", prices, { boards: 18, film: 38 }],
    ["standard", { ...prices, videoPricePerShot: null }, { boards: 24, film: null }],
    ["standard", { ...prices, scriptPrice: undefined }, { boards: null, film: null }],
    ["flash", { scriptPrice: 0, boardImagePrice: 0, videoPricePerShot: 0 }, { boards: 0, film: 0 }],
  ] as const)("%s %j", (length, given, expected) => {
    expect(episodeEstimate(length, given)).toEqual(expected);
  });
});
