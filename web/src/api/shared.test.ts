import { describe, expect, it } from "vitest";
import type { WorkspaceProject } from "./models";
import {
  activeStyleValues,
  affordableCount,
  clipPromptFields,
  coverUrlOf,
  fittingFirst,
  isPersonVerdict,
  normalizeAssetVerdict,
} from "./shared";

describe("affordableCount", () => {
  it.each([
    [100, 30, 3],
    [100, 0, null],
    [-5, 10, 0],
    ["100", 10, null],
    [100, Number.NaN, null],
    [Number.POSITIVE_INFINITY, 10, null],
    [90, 30, 3],
  ])("(%j, %j) is %j", (balance, price, count) => {
    expect(affordableCount(balance, price)).toBe(count);
  });
});

describe("fittingFirst", () => {
  const items = [{ p: 60 }, { p: 20 }, { p: undefined }, { p: 50 }, { p: 0 }];
  it("puts what the balance pays for first, each group in order", () => {
    expect(fittingFirst(items, 50, (item) => item.p).map((item) => item.p)).toEqual([
      20,
      50,
      60,
      undefined,
      0,
    ]);
  });

  it("keeps the order when the balance is unknown", () => {
    const copy = fittingFirst(items, null, (item) => item.p);
    expect(copy).toEqual(items);
    expect(copy).not.toBe(items);
  });
});

describe("clipPromptFields", () => {
  const seed = { id: 12, display: "A cat chef", seed: "  cat chef, kitchen, 4k  " };
  it.each([
    [
      "untouched template text with blanks around it",
      seed,
      "  A cat chef \n",
      undefined,
      {
        prompt: "cat chef, kitchen, 4k",
        seedTemplateEdited: false,
        seedTemplateId: 12,
        showcaseId: 12,
      },
    ],
    [
      "one character changed",
      seed,
      "A cat chef!",
      undefined,
      { prompt: "A cat chef!", seedTemplateEdited: true, seedTemplateId: 12 },
    ],
    ["no template", null, " my idea ", undefined, { prompt: "my idea" }],
    [
      "an override replaces the typed text",
      seed,
      "edited",
      "polished prompt",
      { prompt: "polished prompt", seedTemplateEdited: true, seedTemplateId: 12 },
    ],
    [
      "a template without an id",
      { id: 0, display: "x", seed: "y" },
      "x",
      undefined,
      { prompt: "x" },
    ],
  ])("%s", (_case, templateSeed, text, override, fields) => {
    expect(clipPromptFields(templateSeed, text, override)).toEqual(fields);
  });
});

describe("asset verdicts", () => {
  it.each([
    ["person", "person"],
    ["clean", "clean"],
    ["PERSON", "unknown"],
    [undefined, "unknown"],
    [3, "unknown"],
  ])("%j reads as %s", (value, verdict) => {
    expect(normalizeAssetVerdict(value)).toBe(verdict);
  });

  it("treats only person as a person", () => {
    expect(isPersonVerdict("person")).toBe(true);
    expect(isPersonVerdict("background")).toBe(false);
  });
});

describe("coverUrlOf", () => {
  const project = (fields: Partial<WorkspaceProject>) =>
    ({ episodes: [], ...fields }) as WorkspaceProject;
  const shot = (imageUrl: string, imageStatus: string) => ({ imageUrl, imageStatus });
  it.each([
    ["its own cover, trimmed", project({ coverUrl: " https://c/own.jpg " }), "https://c/own.jpg"],
    [
      "the first finished shot picture",
      project({
        coverUrl: "  ",
        episodes: [
          { shots: [shot("https://c/pending.jpg", "pending"), shot(" ", "done")] },
          { shots: [shot("https://c/shot.jpg", "done")] },
        ],
      } as Partial<WorkspaceProject>),
      "https://c/shot.jpg",
    ],
    [
      "a finished portrait",
      project({
        characters: [
          { id: 1, name: "a", imageStatus: "pending", imageUrl: "https://c/a.jpg" },
          { id: 2, name: "b", imageStatus: "done", imageUrl: "https://c/b.jpg" },
        ],
      }),
      "https://c/b.jpg",
    ],
    ["nothing usable", project({ coverUrl: null }), null],
  ])("answers %s", (_case, value, url) => {
    expect(coverUrlOf(value)).toBe(url);
  });
});

describe("activeStyleValues", () => {
  it.each([
    [
      ["anime", { value: "photoreal", label: "Photoreal" }],
      ["anime", "photoreal"],
    ],
    [["", { value: 3 }, null, { label: "no value" }, "webtoon"], ["webtoon"]],
    [{ value: "anime" }, []],
    [undefined, []],
  ])("reads %j as %j", (active, values) => {
    expect(activeStyleValues(active)).toEqual(values);
  });
});
