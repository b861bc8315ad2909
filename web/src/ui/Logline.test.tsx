import { describe, expect, it } from "vitest";
import { loglineFolds } from "./Logline";

describe("loglineFolds", () => {
  it.each([
    ["a".repeat(160), false],
    ["a".repeat(161), true],
    ["one\ntwo\nthree", false],
    ["one\ntwo\nthree\nfour", true],
  ])("%#", (text, folds) => {
    expect(loglineFolds(text)).toBe(folds);
  });
});
