import { describe, expect, it } from "vitest";
import type { CastCharacter, QualityTier } from "../../api/types";
import { assistFields, engineText, generationBody, type ClipSettings } from "./clipRequests";
import {
  advanceClipContext,
  cheapestPayable,
  classifyPromptAssist,
  clipContextKey,
  clipPriceParts,
  isUntouchedTemplate,
  normalizeClipRatio,
  sameClipContext,
  type ClipInputs,
  type PickedTemplate,
} from "./clipRules";

const ava: CastCharacter = {
  id: 9,
  name: "Ava",
  kind: "human",
  imageStatus: "done",
  imageUrl: "https://sorvanta-media.cos.test/files/ava.jpg",
  source: "user",
};
const standard: QualityTier = {
  tier: "standard",
  provider: "kling",
  resolution: "720p",
  businessResolution: "",
  durations: [
    { seconds: 5, credits: 100, memberCredits: 90 },
    { seconds: 10, credits: 200, memberCredits: 250 },
  ],
};
const template: PickedTemplate = {
  id: 31,
  display: "A cat chef flips a pancake.",
  seed: "SEED: cat chef",
  title: "Cat chef",
};

describe("prices and settings", () => {
  it("counts a member price only below the list price", () => {
    expect(clipPriceParts(standard.durations[0])).toEqual({ list: 100, member: 90, payable: 90 });
    expect(clipPriceParts(standard.durations[1])).toEqual({
      list: 200,
      member: null,
      payable: 200,
    });
    expect(clipPriceParts({ seconds: 5, credits: 100, memberCredits: 100 }).member).toBeNull();
    expect(clipPriceParts(undefined)).toEqual({ list: null, member: null, payable: null });
    expect(cheapestPayable(standard)).toBe(90);
    expect(cheapestPayable({ ...standard, durations: [] })).toBeNull();
  });

  it("keeps only the two offered ratios", () => {
    expect(["9:16", "16:9", "4:3", "", null].map(normalizeClipRatio)).toEqual([
      "9:16",
      "16:9",
      "9:16",
      "9:16",
      "9:16",
    ]);
  });

  it("knows an untouched template", () => {
    expect(isUntouchedTemplate(template, " A cat chef flips a pancake. ")).toBe(true);
    expect(isUntouchedTemplate(template, "A cat chef flips two pancakes.")).toBe(false);
    expect(isUntouchedTemplate({ ...template, id: 0 }, template.display)).toBe(false);
    expect(isUntouchedTemplate(null, "")).toBe(false);
  });
});

describe("assistance replies", () => {
  it("tells unavailable, unchanged and changed replies apart", () => {
    const sent = "a  cat\nchef";
    const cases: [Parameters<typeof classifyPromptAssist>[0], "polish" | "organize", string][] = [
      [null, "polish", "unavailable"],
      [{ displayText: "  ", promptBody: " " }, "polish", "unavailable"],
      [{ displayText: " a cat chef ", promptBody: "x" }, "polish", "unchanged"],
      [{ displayText: "A cat chef, close-up", promptBody: "" }, "organize", "unavailable"],
      [
        {
          displayText: "A cat chef, close-up",
          promptBody: "",
          operation: "organize",
          reason: "seeded",
        },
        "organize",
        "unavailable",
      ],
      [
        { displayText: "A cat chef, close-up", promptBody: "", operation: "organize" },
        "organize",
        "changed",
      ],
    ];
    for (const [result, mode, kind] of cases) {
      expect(classifyPromptAssist(result, mode, sent).kind, JSON.stringify(result)).toBe(kind);
    }
    expect(
      classifyPromptAssist({ displayText: "", promptBody: " Engine text " }, "polish", sent),
    ).toEqual({
      kind: "changed",
      display: "Engine text",
      engine: "Engine text",
    });
    expect(
      classifyPromptAssist({ displayText: "Shown", promptBody: "Sent" }, "polish", sent),
    ).toEqual({
      kind: "changed",
      display: "Shown",
      engine: "Sent",
    });
  });
});

describe("clip context", () => {
  const inputs: ClipInputs = {
    open: true,
    artStyle: "",
    character: ava,
    duration: 5,
    lang: "en",
    ratio: "9:16",
    template: null,
    reference: null,
    tier: "standard",
  };

  it("moves on with a new portrait, a setting or the prompt, and not otherwise", () => {
    const start = { contextKey: clipContextKey(inputs), prompt: "x", revision: 3 };
    expect(advanceClipContext(start, clipContextKey({ ...inputs }), "x")).toBe(start);
    const changes: Partial<ClipInputs>[] = [
      { character: { ...ava, imageUrl: "https://sorvanta-media.cos.test/files/ava-2.jpg" } },
      { duration: 10 },
      { reference: { kind: "prop", url: "https://cos.test/p.jpg", fileName: "p.jpg" } },
      { lang: "ja" },
    ];
    for (const change of changes) {
      const next = advanceClipContext(start, clipContextKey({ ...inputs, ...change }), "x");
      expect(next.revision, JSON.stringify(change)).toBe(4);
      expect(sameClipContext(start, next)).toBe(false);
    }
    expect(advanceClipContext(start, start.contextKey, "y").revision).toBe(4);
    expect(sameClipContext(start, { ...start })).toBe(true);
  });
});

describe("request bodies", () => {
  const settings: ClipSettings & { character: CastCharacter } = {
    artStyle: "",
    character: ava,
    duration: 5,
    lang: "en",
    ratio: "9:16",
    tier: "standard",
  };

  it("asks for assistance with the character when one is chosen", () => {
    expect(assistFields(settings, "organize", "  hello ")).toEqual({
      castCharacterId: 9,
      duration: 5,
      lang: "en",
      ratio: "9:16",
      subjectKind: "person",
      subjects: ["Ava"],
      mode: "organize",
      text: "hello",
      tier: "standard",
    });
    const bare = assistFields({ ...settings, character: null, artStyle: "anime" }, "polish", "hi");
    expect(bare).toEqual({
      artStyle: "anime",
      duration: 5,
      lang: "en",
      ratio: "9:16",
      text: "hi",
      tier: "standard",
    });
  });

  it("sends an untouched template's seed and an edited prompt's engine text", () => {
    const untouched = generationBody({
      settings,
      tier: standard,
      template,
      prompt: template.display,
      engine: template.display,
      reference: null,
    });
    expect(untouched).toEqual({
      duration: 5,
      generateAudio: true,
      model: "kling",
      ratio: "9:16",
      resolution: "720p",
      prompt: "SEED: cat chef",
      seedTemplateEdited: false,
      seedTemplateId: 31,
      showcaseId: 31,
      castCharacterId: 9,
      clipMode: "subject",
      imageUrl: ava.imageUrl,
      referenceName: "Ava",
      subjectIsHuman: true,
      subjectReference: true,
    });
    const edited = generationBody({
      settings: {
        ...settings,
        artStyle: "anime",
        character: { ...ava, kind: "pet", source: "pet" },
      },
      tier: { ...standard, businessResolution: "1080p" },
      template,
      prompt: "A cat chef flips two pancakes.",
      engine: "ENGINE: two pancakes",
      reference: { kind: "place", url: "https://cos.test/k.jpg", fileName: "kitchen.jpg" },
    });
    expect(edited).toMatchObject({
      artStyle: "anime",
      resolution: "1080p",
      prompt: "ENGINE: two pancakes",
      seedTemplateEdited: true,
      seedTemplateId: 31,
      assets: [{ kind: "place", label: "kitchen.jpg", url: "https://cos.test/k.jpg" }],
      subjectIsHuman: false,
    });
    // A pet by kind alone still counts as human: only the source says otherwise.
    const kindOnly = generationBody({
      settings: { ...settings, character: { ...ava, kind: "pet" } },
      tier: standard,
      template: null,
      prompt: "x",
      engine: "x",
      reference: null,
    });
    expect(kindOnly.subjectIsHuman).toBe(true);
  });

  it("uses the polished text only for the context and prompt it was made for", () => {
    const engine = { body: "POLISHED", contextKey: "k1", sourceText: "draft" };
    expect(engineText(engine, "k1", "draft")).toBe("POLISHED");
    expect(engineText(engine, "k2", "draft")).toBe("draft");
    expect(engineText(engine, "k1", " draft 2 ")).toBe("draft 2");
    expect(engineText(null, "k1", " draft ")).toBe("draft");
  });
});
