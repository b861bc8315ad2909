import { describe, expect, it } from "vitest";
import { paletteRowHeight, paletteWindow } from "./paletteWindow";

// A window 480 px tall shows 10 rows; 11 are counted in view, 4 more either side.
const viewHeight = 10 * paletteRowHeight;

describe("paletteWindow", () => {
  it.each([
    ["a short list, all of it", 6, 0, null, { first: 0, last: 6 }],
    ["the top of a long list", 207, 0, null, { first: 0, last: 15 }],
    ["scrolled to the middle", 207, 100, null, { first: 96, last: 115 }],
    ["scrolled to the end", 207, 196, null, { first: 192, last: 207 }],
    ["a list that shrank under an old scroll position", 11, 150, null, { first: 0, last: 11 }],
    ["longer list, scroll position past its end", 40, 150, null, { first: 25, last: 40 }],
    ["the focused row above the view", 207, 100, 3, { first: 3, last: 115 }],
    ["the focused row below the view", 207, 0, 150, { first: 0, last: 151 }],
    ["a focused row the shorter list no longer has", 11, 0, 150, { first: 0, last: 11 }],
    ["no results", 0, 0, null, { first: 0, last: 0 }],
  ])("%s", (_, count, topRow, kept, expected) => {
    expect(paletteWindow(count, topRow, viewHeight, kept)).toEqual(expected);
  });
});
