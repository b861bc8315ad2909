import { act, cleanup, fireEvent, screen } from "@testing-library/react";
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";
import type { CostEstimate, PricesAndStyles, QualityTierCatalog } from "../../api/types";
import { initLocalization } from "../../i18n";
import { fakeHost, renderWithHost } from "../../ui/testing";
import CreationForm from "./CreationForm";
import type { CreationFormArgs } from "./formArgs";
import { catalog } from "./testing";

// How the form's choices change the idea and the settings the budget card asks the price of.

vi.mock("../../api", async (original) => ({
  ...(await original<typeof import("../../api")>()),
  getEpisodeCostEstimate: vi.fn(),
  getUserInfo: vi.fn(),
  getCollections: vi.fn(async () => []),
  getCast: vi.fn(async () => ({ characters: [], limit: 20, tier: 3 })),
  postPolishPromptIdea: vi.fn(),
}));

const api = await import("../../api");
const estimate = vi.mocked(api.getEpisodeCostEstimate);
const polishIdea = vi.mocked(api.postPolishPromptIdea);

const quote: CostEstimate = {
  estimate: 10,
  listEstimate: 12,
  media: false,
  balance: 500,
  sufficient: true,
  precheck: true,
  breakdown: [{ step: "script", credits: 10, unitList: 12, count: 1 }],
  fullEpisode: { estimate: 58, listEstimate: 73 },
};

/** The standard tier refuses real people; the HD one films at 720p. */
const realPersonCatalog = (allowsRealPerson: boolean): QualityTierCatalog => ({
  ...catalog,
  tiers: [
    { ...catalog.tiers[0], allowsRealPerson },
    {
      tier: "hd",
      provider: "p",
      resolution: "720p",
      businessResolution: "720p",
      durations: [{ seconds: 5, credits: 9, memberCredits: 8 }],
    },
  ],
});

function renderForm(args?: CreationFormArgs, tiers: QualityTierCatalog = catalog) {
  const prices: PricesAndStyles = { prices: tiers, styles: { active: [] } };
  const host = fakeHost({ prices, submitCreation: vi.fn(async () => true) });
  return renderWithHost(<CreationForm open onClose={vi.fn()} args={args} />, host);
}

const idea = () => document.querySelector<HTMLTextAreaElement>("#creation-idea")!;
const typeIdea = (text: string) => fireEvent.change(idea(), { target: { value: text } });
const chooseRadio = (name: string | RegExp) => fireEvent.click(screen.getByRole("radio", { name }));
const wait = (ms: number) => act(() => vi.advanceTimersByTimeAsync(ms));
/** The settings of each price the budget card asked, in order. */
const asked = () => estimate.mock.calls.map(([params]) => params);

beforeAll(async () => {
  await initLocalization();
});

beforeEach(() => {
  vi.useFakeTimers({ toFake: ["setTimeout", "clearTimeout", "Date"] });
  estimate.mockReset();
  estimate.mockResolvedValue(quote);
  vi.mocked(api.getUserInfo).mockResolvedValue({ account: 500 });
  polishIdea.mockReset();
});

afterEach(() => {
  cleanup();
  vi.useRealTimers();
});

describe("the budget card", () => {
  it("asks the price only once the settings stood still for 400 ms", async () => {
    renderForm();
    await wait(399);
    expect(estimate).not.toHaveBeenCalled();
    chooseRadio("One path");
    await wait(399);
    expect(estimate).not.toHaveBeenCalled();
    await wait(1);
    expect(asked()).toEqual([expect.objectContaining({ mode: "oneshot" })]);
    await wait(1000);
    expect(estimate).toHaveBeenCalledTimes(1);
  });
});

describe("the story's source", () => {
  it.each([
    ["another source empties the idea", "Adapt a story", ""],
    ["the same source keeps it", "Original idea", "A lighthouse keeper adopts a robot gull."],
  ])("%s", async (_, source, after) => {
    renderForm();
    typeIdea("A lighthouse keeper adopts a robot gull.");
    chooseRadio(source);
    expect(idea().value).toBe(after);
    chooseRadio("Original idea");
    expect(idea().value).toBe(after);
  });
});

describe("Enhance", () => {
  it.each([
    [
      "its display text",
      { displayText: "  A keeper and a singing gull.  ", promptBody: "Ignored." },
      "A keeper and a singing gull.",
    ],
    [
      "its prompt when it has no display text",
      { displayText: " ", promptBody: "Gull opera." },
      "Gull opera.",
    ],
    [
      "nothing when it brings no text",
      { displayText: "", promptBody: "" },
      "A keeper adopts a gull.",
    ],
  ])("puts %s in place of the idea", async (_, reply, after) => {
    polishIdea.mockResolvedValue(reply);
    renderForm();
    typeIdea("A keeper adopts a gull.");
    await act(async () => fireEvent.click(screen.getByRole("button", { name: /Enhance/ })));
    expect(polishIdea).toHaveBeenCalledWith(
      expect.objectContaining({ text: "A keeper adopts a gull." }),
    );
    expect(idea().value).toBe(after);
  });
});

describe("the guided face", () => {
  it("a genre sets its episode length", async () => {
    renderForm({ guided: true });
    await wait(400);
    expect(asked().at(-1)).toMatchObject({ episodeLength: "flash" });
    chooseRadio(/^Pet chef/);
    await wait(400);
    expect(asked().at(-1)).toMatchObject({ episodeLength: "short" });
  });

  // Its photographic style shows real people.
  it.each([
    ["refuses real people, films at HD", false, "720p"],
    ["allows them, films at standard", true, "480p"],
  ])("where the standard tier %s", async (_, allows, resolution) => {
    renderForm({ guided: true }, realPersonCatalog(allows));
    await wait(400);
    expect(asked().at(-1)).toMatchObject({ videoResolution: resolution });
  });
});
