import { describe, expect, it } from "vitest";
import type { CostEstimate } from "../../api/types";
import {
  budgetVerdict,
  fallbackPriceOf,
  localEpisodeBudget,
  mergeQuotedBudget,
  serverPrecheckOf,
  type EpisodeBudget,
} from "./budget";
import { catalog } from "./testing";

const request = { mode: "interactive", episodeLength: "short", videoResolution: "480p" } as const;

const quote = (fields: Partial<CostEstimate>): CostEstimate => ({
  estimate: 0,
  listEstimate: 0,
  media: false,
  balance: null,
  breakdown: [],
  ...fields,
});

describe("localEpisodeBudget", () => {
  it("prices the first episode from the catalogue", () => {
    expect(localEpisodeBudget(request, catalog, null)).toEqual({
      now: 10,
      nowList: 12,
      total: 58,
      totalList: 73,
    });
  });

  it.each<[string, Parameters<typeof localEpisodeBudget>, EpisodeBudget]>([
    [
      "one path charges the outline and gives no totals",
      [{ ...request, mode: "oneshot" }, catalog, null],
      { now: 7, nowList: 9, total: null, totalList: null },
    ],
    [
      "an absent length counts as standard",
      [{ ...request, episodeLength: "" }, catalog, null],
      { now: 10, nowList: 12, total: 10 + 8 * 7 + 20, totalList: 12 + 8 * 9 + 25 },
    ],
    [
      "a resolution without a tier gives no totals",
      [{ ...request, videoResolution: "1080p" }, catalog, null],
      { now: 10, nowList: 12, total: null, totalList: null },
    ],
    [
      "no catalogue falls back to the handed price",
      [request, null, 30],
      { now: 30, nowList: 30, total: null, totalList: null },
    ],
    [
      "no price at all",
      [request, undefined, -1],
      { now: null, nowList: null, total: null, totalList: null },
    ],
  ])("%s", (_, args, expected) => {
    expect(localEpisodeBudget(...args)).toEqual(expected);
  });
});

describe("fallbackPriceOf", () => {
  const prices = { auto: 30, director: 24, adapt: 8 };
  it.each([
    [{ mode: "oneshot", workflow: "auto" }, 8],
    [{ mode: "interactive", workflow: "auto" }, 30],
    [{ mode: "interactive", workflow: "step" }, 24],
  ] as const)("%o costs %i", (kind, price) => {
    expect(fallbackPriceOf(prices, kind)).toBe(price);
  });
});

describe("mergeQuotedBudget", () => {
  const local: EpisodeBudget = { now: 10, nowList: 12, total: 58, totalList: 73 };
  it.each<[string, CostEstimate | null, EpisodeBudget]>([
    ["no quote keeps the local budget", null, local],
    [
      "the script entries are summed",
      quote({
        breakdown: [
          { step: "script", credits: 6, unitList: 4, count: 2 },
          { step: "script", credits: 4, unitList: 5, count: 1 },
          { step: "video", credits: 40, unitList: 10, count: 4 },
        ],
      }),
      { now: 10, nowList: 13, total: 58, totalList: 73 },
    ],
    [
      "a usable full episode wins",
      quote({
        fullEpisode: { estimate: 90, listEstimate: 110 },
        media: true,
        estimate: 5,
        listEstimate: 6,
      }),
      { ...local, total: 90, totalList: 110 },
    ],
    [
      "a zero full episode falls back to the quote itself with media",
      quote({
        fullEpisode: { estimate: 0, listEstimate: 3 },
        media: true,
        estimate: 70,
        listEstimate: 80,
      }),
      { ...local, total: 70, totalList: 80 },
    ],
    [
      "a zero full episode without media keeps the local total",
      quote({ fullEpisode: { estimate: 0, listEstimate: 3 }, estimate: 70, listEstimate: 80 }),
      local,
    ],
  ])("%s", (_, given, expected) => {
    expect(mergeQuotedBudget(given, "interactive", local)).toEqual(expected);
  });

  it("reads the outline entries for one path", () => {
    const given = quote({ breakdown: [{ step: "outline", credits: 7, unitList: 9, count: 1 }] });
    expect(mergeQuotedBudget(given, "oneshot", local).now).toBe(7);
    expect(mergeQuotedBudget(given, "interactive", local).now).toBe(10);
  });
});

describe("serverPrecheckOf", () => {
  it.each([
    [null, { kind: "unknown" }],
    [{ error: 3, data: { estimate: 5 } }, { kind: "unknown" }],
    [
      { error: 0, data: { estimate: 5, balance: 9, sufficient: false } },
      { kind: "blocked", estimate: 5, balance: 9 },
    ],
    [{ estimate: -1, precheck: false }, { kind: "unknown" }],
    [{ estimate: 5, precheck: false, sufficient: false, balance: 1 }, { kind: "ok" }],
    [{ estimate: 5 }, { kind: "unknown" }],
    [{ estimate: 5, balance: 9, sufficient: "no" }, { kind: "unknown" }],
    [
      { estimate: 70, balance: 65, sufficient: false },
      { kind: "blocked", estimate: 70, balance: 65 },
    ],
    [{ estimate: 70, balance: 65 }, { kind: "ok" }],
  ])("%j gives %j", (estimate, expected) => {
    expect(serverPrecheckOf(estimate)).toEqual(expected);
  });
});

describe("budgetVerdict", () => {
  const budget: EpisodeBudget = { now: 10, nowList: 12, total: 58, totalList: 73 };
  const ok = { kind: "ok" } as const;
  it.each<[string, Parameters<typeof budgetVerdict>, ReturnType<typeof budgetVerdict>]>([
    [
      "step at 50 is tight but affordable",
      [budget, "step", 50, ok],
      { required: 10, insufficient: false, short: 8, tight: true },
    ],
    [
      "auto at 50 falls short of the whole episode",
      [budget, "auto", 50, ok],
      { required: 58, insufficient: true, short: 8, tight: true },
    ],
    [
      "a balance equal to the whole episode is not tight",
      [budget, "step", 58, ok],
      { required: 10, insufficient: false, short: 0, tight: false },
    ],
    [
      "auto with a balance equal to the whole episode has enough",
      [budget, "auto", 58, ok],
      { required: 58, insufficient: false, short: 0, tight: false },
    ],
    [
      "one credit under the whole episode is tight",
      [budget, "step", 57, ok],
      { required: 10, insufficient: false, short: 1, tight: true },
    ],
    [
      "auto without a total needs the charge now",
      [{ ...budget, total: null }, "auto", 50, ok],
      { required: 10, insufficient: false, short: null, tight: false },
    ],
    [
      "an unknown balance decides nothing",
      [budget, "auto", null, ok],
      { required: 58, insufficient: false, short: null, tight: false },
    ],
    [
      "a negative balance counts as unknown",
      [budget, "step", -5, ok],
      { required: 10, insufficient: false, short: null, tight: false },
    ],
    [
      "the service's refusal wins over local figures that fit",
      [budget, "step", 500, { kind: "blocked", estimate: 70, balance: 65 }],
      { required: 70, insufficient: true, short: 0, tight: false },
    ],
  ])("%s", (_, args, expected) => {
    expect(budgetVerdict(...args)).toEqual(expected);
  });
});
