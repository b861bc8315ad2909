import { describe, expect, it } from "vitest";
import {
  mappingFromSuggestion,
  mergeUp,
  restore,
  skip,
  split,
  unusedChapters,
  type ChapterMapping,
} from "./chapterMapping";

const mapping: ChapterMapping = {
  episodes: [[0, 1, 2, 3, 4], [5], [6, 7]],
  lengths: ["short", "long", "epic"],
};

describe("chapter mapping", () => {
  it("takes the suggestion without empty episodes, at the form's length", () => {
    expect(mappingFromSuggestion([[0, 1], [], [2], "x"], "flash")).toEqual({
      episodes: [[0, 1], [2]],
      lengths: ["flash", "flash"],
    });
    expect(mappingFromSuggestion(null, "flash")).toEqual({ episodes: [], lengths: [] });
  });

  it.each<[string, ChapterMapping, ChapterMapping]>([
    [
      "split five chapters into three and two",
      split(mapping, 0),
      {
        episodes: [[0, 1, 2], [3, 4], [5], [6, 7]],
        lengths: ["short", "short", "long", "epic"],
      },
    ],
    ["no split below two chapters", split(mapping, 1), mapping],
    [
      "merge up keeps the upper length",
      mergeUp(mapping, 2),
      {
        episodes: [
          [0, 1, 2, 3, 4],
          [5, 6, 7],
        ],
        lengths: ["short", "long"],
      },
    ],
    ["no merge up of the first episode", mergeUp(mapping, 0), mapping],
    [
      "skip drops the episode with its length",
      skip(mapping, 1),
      {
        episodes: [
          [0, 1, 2, 3, 4],
          [6, 7],
        ],
        lengths: ["short", "epic"],
      },
    ],
    [
      "restore adds a last episode at the given length",
      restore(skip(mapping, 1), 5, "flash"),
      { episodes: [[0, 1, 2, 3, 4], [6, 7], [5]], lengths: ["short", "epic", "flash"] },
    ],
    [
      "skipping every episode leaves none",
      skip(skip(skip(mapping, 0), 0), 0),
      { episodes: [], lengths: [] },
    ],
  ])("%s", (_, actual, expected) => {
    expect(actual).toEqual(expected);
  });

  it("lists unused chapters in document order", () => {
    const chapters = [0, 1, 2, 3, 4, 5, 6, 7].map((idx) => ({ idx, title: `C${idx}` }));
    expect(unusedChapters(chapters, skip(mapping, 2)).map((c) => c.idx)).toEqual([6, 7]);
  });
});
