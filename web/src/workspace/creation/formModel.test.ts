import { describe, expect, it } from "vitest";
import type { CastCharacter } from "../../api/types";
import {
  clampIdea,
  creationFormatOf,
  guidedCastChoices,
  guidedIdeaText,
  initialFormState,
  isReady,
  offersFormatChoice,
  requestOf,
  standardTierClamp,
  type CreationFormState,
  type RequestContext,
} from "./formModel";
import { tierOptions } from "./options";

const director = initialFormState({ guided: false, storyLanguage: "en" });
const guided = initialFormState({ guided: true, storyLanguage: "ja" });
const text = (n: number) => "x".repeat(n);
const withIdea = (idea: string, change: Partial<CreationFormState> = {}) => ({
  ...director,
  idea: `  ${idea}  `,
  ...change,
});

const context: RequestContext = {
  guided: false,
  connected: true,
  tiers: tierOptions(undefined),
  genreSeed: null,
  joinSceneLine: (line) => `For this episode specifically: ${line}`,
};

describe("format", () => {
  it.each([
    [99, false, "Short film"],
    [100, true, "Short film"],
    [500, true, "Short film"],
    [501, false, "Series"],
  ])("%i characters: choice %s, %s", (n, choice, format) => {
    const state = withIdea(text(n));
    expect(offersFormatChoice(state)).toBe(choice);
    expect(creationFormatOf(state)).toBe(format);
  });

  it.each<[string, Partial<CreationFormState>, string]>([
    ["a serial choice", { selectedFormat: "serial" }, "Series"],
    [
      "a document of two episodes",
      { source: "novel", mapping: { episodes: [[1], [2]], lengths: ["short", "short"] } },
      "Series",
    ],
    [
      "a document of one episode",
      { source: "novel", mapping: { episodes: [[1, 2]], lengths: ["short"] } },
      "Short film",
    ],
  ])("%s", (_, change, format) => {
    expect(creationFormatOf(withIdea(text(200), change))).toBe(format);
  });
});

describe("guidedIdeaText", () => {
  const join = context.joinSceneLine;
  it.each([
    ["Seed.", "", "Seed."],
    ["Seed.", " at dawn ", "Seed.\nFor this episode specifically: at dawn"],
    [null, " at dawn ", "at dawn"],
    [null, "  ", ""],
  ])("%s + %j", (seed, line, idea) => {
    expect(guidedIdeaText(seed, line, join)).toBe(idea);
  });
});

describe("requestOf", () => {
  it("starts from the director defaults", () => {
    expect(requestOf(withIdea("A ghost runs a diner."), context)).toEqual({
      idea: "  A ghost runs a diner.  ",
      format: "Short film",
      aspectRatio: "9:16",
      artStyle: "anime",
      inputType: "idea",
      language: "en",
      mode: "interactive",
      episodeLength: "short",
      workflow: "step",
      videoResolution: "480p",
    });
  });

  it("sends a guided genre's seed alone as the series idea", () => {
    const request = requestOf(guided, { ...context, guided: true, genreSeed: "A slice of life." });
    expect(request).toMatchObject({
      idea: "A slice of life.",
      format: "Series",
      autoPilot: true,
      storyFormat: "serial",
      artStyle: "photoreal",
      episodeLength: "flash",
      language: "ja",
    });
  });

  it.each<
    [string, Partial<CreationFormState>, Partial<RequestContext>, Record<string, unknown>, string[]]
  >([
    [
      "the format choice",
      { selectedFormat: "serial", idea: text(120) },
      {},
      { storyFormat: "serial", format: "Series" },
      [],
    ],
    [
      "the starred cast of a branching story",
      { useCast: true, castCharacter: { id: 9 } as CastCharacter },
      {},
      { castCharacterIds: [9] },
      [],
    ],
    [
      "the opening's cast id",
      { useCast: true },
      { initialCastCharacterId: 4 },
      { castCharacterIds: [4] },
      [],
    ],
    [
      "no cast for one path",
      { useCast: true, structure: "oneshot" },
      { initialCastCharacterId: 4 },
      {},
      ["castCharacterIds"],
    ],
    ["a collection while signed in", { collectionId: 3 }, {}, { collectionId: 3 }, []],
    [
      "no collection while signed out",
      { collectionId: 3 },
      { connected: false },
      {},
      ["collectionId"],
    ],
    ["the chosen tier's resolution", { qualityTier: "hd" }, {}, { videoResolution: "720p" }, []],
    [
      "a mapped document",
      {
        source: "novel",
        document: { docId: "d", fileName: "f.txt", expiresAt: 1 } as CreationFormState["document"],
        mapping: { episodes: [[1], [2, 3]], lengths: ["long"] },
      },
      {},
      {
        mode: "oneshot",
        inputType: "novel",
        document: {
          docId: "d",
          fileName: "f.txt",
          mapping: [[1], [2, 3]],
          episodeLengths: ["long", "short"],
        },
      },
      [],
    ],
  ])("%s", (_, change, extra, expected, absent) => {
    const request = requestOf(withIdea("An idea.", change), { ...context, ...extra });
    expect(request).toMatchObject(expected);
    for (const key of absent) expect(request).not.toHaveProperty(key);
  });
});

describe("isReady", () => {
  const doc = { docId: "d" } as CreationFormState["document"];
  it.each<[string, Partial<CreationFormState>, boolean, boolean, boolean]>([
    ["a blank idea", { idea: " " }, false, true, false],
    ["an idea", { idea: "x" }, false, true, true],
    ["a guided genre", { genre: "myDay" }, true, true, true],
    ["a genre outside the guided face", { genre: "myDay" }, false, true, false],
    [
      "a novel with a mapped document",
      { source: "novel", document: doc, mapping: { episodes: [[1]], lengths: ["short"] } },
      false,
      true,
      true,
    ],
    [
      "a novel whose episodes were all skipped",
      { source: "novel", document: doc },
      false,
      true,
      false,
    ],
    ["signed-out notes", { source: "novel", idea: "notes" }, false, false, true],
    ["signed-in notes without a document", { source: "novel", idea: "notes" }, false, true, false],
  ])("%s", (_, change, isGuided, connected, ready) => {
    expect(isReady({ ...director, ...change }, { guided: isGuided, connected })).toBe(ready);
  });
});

describe("clampIdea", () => {
  it("keeps the first 2,000 characters", () => {
    expect(clampIdea(text(2_500))).toHaveLength(2_000);
    expect(clampIdea("ab")).toBe("ab");
  });
});

describe("standardTierClamp", () => {
  const closed = tierOptions([
    {
      tier: "standard",
      provider: "",
      resolution: "480p",
      businessResolution: "",
      durations: [],
      allowsRealPerson: false,
    },
  ]);
  const person = { id: 1, name: "Me", kind: "human", source: "persona" } as CastCharacter;
  it.each<[Partial<CreationFormState>, typeof closed, "cast" | "style" | null]>([
    [{ artStyle: "realistic" }, closed, "style"],
    [{ artStyle: "anime" }, closed, null],
    [{ useCast: true, castCharacter: person }, closed, "cast"],
    [{ useCast: true, castCharacter: { ...person, kind: "pet" } }, closed, null],
    [{ artStyle: "photoreal" }, tierOptions(undefined), null],
  ])("%o", (change, tiers, clamp) => {
    expect(standardTierClamp({ ...director, ...change }, tiers)).toBe(clamp);
  });
});

describe("guidedCastChoices", () => {
  const character = (id: number, source: string, extra: Partial<CastCharacter> = {}) =>
    ({
      id,
      name: `C${id}`,
      kind: "human",
      source,
      imageStatus: "done",
      imageUrl: "https://x/y.jpg",
      ...extra,
    }) as CastCharacter;
  it("puts the user's own first and fills up to three with built-in ones", () => {
    const list = [
      character(1, "system"),
      character(2, "persona"),
      character(3, "system"),
      character(4, "system"),
      character(5, "upload", { archived: true }),
      character(6, "upload", { imageStatus: "pending" }),
    ];
    expect(guidedCastChoices(list).map((c) => c.id)).toEqual([2, 1, 3]);
  });
});
