import { act, cleanup, fireEvent, screen, waitFor, within } from "@testing-library/react";
import { afterEach, beforeAll, describe, expect, it, vi } from "vitest";
import { SorvantaApiError } from "../../api";
import type { CastCharacter, CastList, CastStyle } from "../../api/types";
import { initLocalization } from "../../i18n";
import type { ShellHost } from "../../ui";
import { fakeHost, renderWithHost } from "../../ui/testing";
import CastLibrary from "./CastLibrary";

vi.mock("../../api", async (original) => ({
  ...(await original<typeof import("../../api")>()),
  getCast: vi.fn(),
  getCastStyles: vi.fn(),
  postCastRedraw: vi.fn(),
  postCast: vi.fn(),
  deleteCast: vi.fn(),
  getCastGenerated: vi.fn(),
  postCastPromote: vi.fn(),
  getCastAppearances: vi.fn(),
}));

const api = await import("../../api");
const getCast = vi.mocked(api.getCast);
const getCastStyles = vi.mocked(api.getCastStyles);
const postCastRedraw = vi.mocked(api.postCastRedraw);
const postCast = vi.mocked(api.postCast);
const deleteCast = vi.mocked(api.deleteCast);
const getCastGenerated = vi.mocked(api.getCastGenerated);
const postCastPromote = vi.mocked(api.postCastPromote);
const getCastAppearances = vi.mocked(api.getCastAppearances);

const portrait = "https://sorvanta-media.cos.test/files/mira.jpg";

function character(fields: Partial<CastCharacter>): CastCharacter {
  return {
    id: 1,
    name: "Mira",
    kind: "human",
    age: "adult",
    source: "persona",
    imageStatus: "done",
    imageUrl: portrait,
    redrawCount: 0,
    ...fields,
  };
}

const castOf = (characters: CastCharacter[], tier = 2): CastList => ({
  characters,
  limit: 5,
  tier,
});

function show(change: Partial<ShellHost> = {}) {
  const selection = { selectProject: vi.fn() } as unknown as ShellHost["selection"];
  return renderWithHost(<CastLibrary />, fakeHost({ prices: null, selection, ...change })).host;
}

beforeAll(async () => {
  await initLocalization();
});

afterEach(() => {
  cleanup();
  vi.useRealTimers();
  vi.clearAllMocks();
});

describe("CastLibrary", () => {
  it("signed out: shows the account prompt, asks to sign in and reads nothing", async () => {
    const host = show({ connected: false, appInfo: { platform: "linux" } as ShellHost["appInfo"] });
    fireEvent.click(await screen.findByRole("button", { name: "New character" }));
    expect(screen.getByRole("heading", { name: "Account and settings" })).toBeTruthy();
    expect(screen.getByText(/^Continue with Apple or email\./)).toBeTruthy();
    fireEvent.click(screen.getByRole("button", { name: "Sign in with Apple" }));
    expect(vi.mocked(host.openDialog).mock.calls).toEqual([["connection"], ["connection"]]);
    expect(getCast).not.toHaveBeenCalled();
  });

  it("a card's menu button opens the character", async () => {
    getCast.mockResolvedValue(castOf([character({})]));
    getCastStyles.mockResolvedValue([]);
    show();
    fireEvent.click(await screen.findByRole("button", { name: "Options for Mira" }));
    expect(await screen.findByDisplayValue("Mira")).toBeTruthy();
  });

  it("lists each project of the appearances with its episode count and art style", async () => {
    getCast.mockResolvedValue(
      castOf([character({ episodeCount: 3, projectCount: 2, latestCoverUrl: portrait })]),
    );
    getCastAppearances.mockResolvedValue({
      series: { episodeCount: 3, projectCount: 2 },
      projects: [
        { id: 41, title: "Harbor Lights", episodeCount: 2, artStyle: "anime" },
        { id: 42, seriesTitle: "Night Market", episodeCount: 1, artStyle: "oil paint" },
      ],
      episodes: [{ id: 7, projectId: 41, episodeNo: 1, title: "Arrival", status: "done" }],
    } as never);
    const host = show();
    fireEvent.click(await screen.findByRole("button", { name: "3 episodes · 2 series" }));
    const first = await screen.findByRole("button", { name: /Harbor Lights/ });
    expect(first.textContent).toBe("Harbor Lights2 episodes · Anime");
    expect(screen.getByRole("button", { name: /Night Market/ }).textContent).toBe(
      "Night Market1 episode · oil paint",
    );
    expect(screen.getByText("EP 1 · Arrival · Ready")).toBeTruthy();
    fireEvent.click(first);
    expect(host.selection.selectProject).toHaveBeenCalledWith("cloud-41");
  });

  it("reads again while a portrait is drawn and stops once it is done", async () => {
    vi.useFakeTimers({ shouldAdvanceTime: true });
    getCast
      .mockResolvedValueOnce(castOf([character({ imageStatus: "pending", imageUrl: null })]))
      .mockResolvedValue(castOf([character({})]));
    show();
    await screen.findByText("Sketching…");
    await act(async () => {
      await vi.advanceTimersByTimeAsync(4000);
    });
    await waitFor(() => expect(screen.queryByText("Sketching…")).toBeNull());
    await act(async () => {
      await vi.advanceTimersByTimeAsync(12_000);
    });
    expect(getCast).toHaveBeenCalledTimes(2);
  });

  it("neither shows nor counts the service's own characters", async () => {
    getCast.mockResolvedValue(
      castOf([character({}), character({ id: 2, name: "Narrator", source: "system" })]),
    );
    show();
    await screen.findByText("Mira");
    expect(screen.queryByText("Narrator")).toBeNull();
    expect(screen.getByText("1 / 5")).toBeTruthy();
  });

  it.each([
    { tier: 2, redrawCount: 2, sent: false },
    { tier: 2, redrawCount: 1, sent: true },
    { tier: 3, redrawCount: 7, sent: true },
  ])("redraw at tier $tier after $redrawCount redraws sends: $sent", async (row) => {
    getCast.mockResolvedValue(castOf([character({ redrawCount: row.redrawCount })], row.tier));
    getCastStyles.mockResolvedValue([]);
    postCastRedraw.mockResolvedValue({ character: character({ redrawCount: 3 }) });
    show();
    fireEvent.click(await screen.findByRole("button", { name: /^Mira/ }));
    fireEvent.click(await screen.findByRole("button", { name: "Redraw portrait" }));
    if (!row.sent) {
      await screen.findByText(/You've used both free redraws/);
      expect(screen.queryByRole("alertdialog")).toBeNull();
      expect(postCastRedraw).not.toHaveBeenCalled();
      return;
    }
    fireEvent.click(await screen.findByRole("button", { name: "Confirm" }));
    await waitFor(() => expect(postCastRedraw).toHaveBeenCalledWith(1));
  });

  it.each([
    [
      "an envelope refusal inside a 200 in its own words",
      new SorvantaApiError("Not enough credits", 40201, { status: 200 }),
      "Not enough credits",
    ],
    [
      "an HTTP 502 as the service being unavailable",
      new SorvantaApiError("Bad gateway", 502, { status: 502 }),
      /temporarily unavailable/i,
    ],
  ])("a refused creation shows %s", async (_, failure, text) => {
    getCast.mockResolvedValue(castOf([]));
    postCast.mockRejectedValue(failure);
    show();
    fireEvent.click((await screen.findAllByRole("button", { name: "New character" }))[0]);
    fireEvent.change(await screen.findByLabelText("Name"), { target: { value: "Ana" } });
    fireEvent.change(screen.getByLabelText(/Description/), { target: { value: "Tall" } });
    fireEvent.click(screen.getByRole("button", { name: "Create character" }));
    expect(await screen.findByText(text)).toBeTruthy();
  });

  const held = () => new Promise<never>(() => undefined);
  const twice = (button: HTMLElement) => {
    fireEvent.click(button);
    fireEvent.click(button);
  };
  it.each([
    {
      action: "create",
      sent: () => postCast,
      press: async () => {
        fireEvent.click((await screen.findAllByRole("button", { name: "New character" }))[0]);
        fireEvent.change(await screen.findByLabelText("Name"), { target: { value: "Ana" } });
        fireEvent.change(screen.getByLabelText(/Description/), { target: { value: "Tall" } });
        twice(screen.getByRole("button", { name: "Create character" }));
      },
    },
    {
      action: "redraw",
      sent: () => postCastRedraw,
      press: async () => {
        fireEvent.click(await screen.findByRole("button", { name: /^Mira/ }));
        fireEvent.click(await screen.findByRole("button", { name: "Redraw portrait" }));
        twice(await screen.findByRole("button", { name: "Confirm" }));
      },
    },
    {
      action: "delete",
      sent: () => deleteCast,
      press: async () => {
        fireEvent.click(await screen.findByRole("button", { name: /^Mira/ }));
        fireEvent.click(await screen.findByRole("button", { name: /Delete/ }));
        const layer = await screen.findByRole("alertdialog");
        twice(within(layer).getByRole("button", { name: "Delete" }));
      },
    },
  ])("$action pressed twice in one go sends once", async (row) => {
    getCast.mockResolvedValue(castOf([character({})], 3));
    getCastStyles.mockResolvedValue([]);
    postCast.mockImplementation(held);
    postCastRedraw.mockImplementation(held);
    deleteCast.mockImplementation(held);
    show();
    await row.press();
    await waitFor(() => expect(row.sent()).toHaveBeenCalled());
    await act(async () => {});
    expect(row.sent()).toHaveBeenCalledTimes(1);
  });

  it("a generated character added while the cast is re-read: another add sends nothing", async () => {
    let reread!: (list: CastList) => void;
    getCast
      .mockResolvedValueOnce(castOf([character({})], 3))
      .mockImplementationOnce(() => new Promise((done) => (reread = done)));
    getCastGenerated.mockResolvedValue([
      character({ id: 40, name: "Wen Li", source: "project" }),
      character({ id: 42, name: "Ana", source: "project" }),
    ]);
    postCastPromote.mockResolvedValue(character({ id: 41, name: "Wen Li" }));
    show();
    fireEvent.click((await screen.findAllByRole("button", { name: "Pick from generated" }))[0]);
    fireEvent.click(await screen.findByRole("button", { name: "Add Wen Li" }));
    await waitFor(() => expect(getCast).toHaveBeenCalledTimes(2));
    await act(async () => fireEvent.click(screen.getByRole("button", { name: "Add Ana" })));
    expect(postCastPromote).toHaveBeenCalledTimes(1);
    await act(async () => reread(castOf([character({})], 3)));
  });

  it("a late styles answer for one character never shows in another's editor", async () => {
    const ana = character({ id: 2, name: "Ana" });
    getCast.mockResolvedValue(castOf([character({}), ana]));
    let answerMira: (styles: CastStyle[]) => void = () => undefined;
    getCastStyles.mockImplementation((id) =>
      id === 1
        ? new Promise((resolve) => (answerMira = resolve))
        : Promise.resolve([{ styleToken: "webtoon", imageStatus: "done", imageUrl: portrait }]),
    );
    show();
    fireEvent.click(await screen.findByRole("button", { name: /^Mira/ }));
    await waitFor(() => expect(getCastStyles).toHaveBeenCalledWith(1));
    fireEvent.keyDown(document.activeElement ?? document.body, { key: "Escape" });
    await waitFor(() => expect(screen.queryByRole("dialog")).toBeNull());
    fireEvent.click(screen.getByRole("button", { name: /^Ana/ }));
    const versions = () =>
      [...document.querySelectorAll(".cast-versions li")].map((item) => item.textContent);
    await waitFor(() => expect(versions()).toEqual(["Webtoon"]));
    await act(async () => {
      answerMira([{ styleToken: "cgi3d", imageStatus: "done", imageUrl: portrait }]);
    });
    expect(versions()).toEqual(["Webtoon"]);
  });

  it("names art styles by their translated label, and unknown ones as the service does", async () => {
    const rows = [
      ["cgi3d", "3D Animation"],
      ["realistic", "Live Action"],
      ["watercolor", "watercolor"],
    ];
    getCast.mockResolvedValue(castOf([character({})]));
    getCastStyles.mockResolvedValue(
      rows.map(([styleToken]) => ({ styleToken, imageStatus: "done", imageUrl: portrait })),
    );
    show({
      prices: {
        prices: { tiers: [], actions: {} },
        styles: { active: [{ value: "cgi3d" }, { value: "watercolor" }] },
      },
    });
    fireEvent.click(await screen.findByRole("button", { name: /^Mira/ }));
    const versions = () =>
      [...document.querySelectorAll(".cast-versions li")].map((item) => item.textContent);
    await waitFor(() => expect(versions()).toEqual(rows.map(([, label]) => label)));
    const chips = screen.getByRole("group", { name: "Art style" });
    expect([...chips.querySelectorAll("button")].map((chip) => chip.textContent)).toEqual([
      "3D Animation",
      "watercolor",
    ]);
  });

  it("a picked generated character leaves the picker and the cast is read again", async () => {
    getCast.mockResolvedValue(castOf([]));
    getCastGenerated.mockResolvedValue([character({ id: 40, name: "Wen Li", source: "project" })]);
    postCastPromote.mockResolvedValue(character({ id: 41, name: "Wen Li" }));
    show();
    fireEvent.click((await screen.findAllByRole("button", { name: "Pick from generated" }))[0]);
    fireEvent.click(await screen.findByRole("button", { name: "Add Wen Li" }));
    await waitFor(() => expect(postCastPromote).toHaveBeenCalledWith(40));
    await waitFor(() => expect(screen.queryByRole("button", { name: "Add Wen Li" })).toBeNull());
    expect(getCast).toHaveBeenCalledTimes(2);
  });

  it("a full cast offers neither a new nor a generated character", async () => {
    const five = [1, 2, 3, 4, 5].map((id) => character({ id, name: `Actor ${id}` }));
    getCast.mockResolvedValue(castOf(five));
    show();
    await screen.findByText("5 / 5");
    expect(screen.getByRole("button", { name: "New character" })).toHaveProperty("disabled", true);
    expect(screen.getByRole("button", { name: "Pick from generated" })).toHaveProperty(
      "disabled",
      true,
    );
  });

  it.each([
    ["below the top plan", true, 2],
    ["on the top plan", false, 3],
  ])("a full cast says why %s, offering the upgrade: %s", async (_case, offered, tier) => {
    const two = [1, 2].map((id) => character({ id, name: `Actor ${id}` }));
    getCast.mockResolvedValue({ characters: two, limit: 2, tier });
    const { openDialog } = show();
    await screen.findByText("2 / 2");
    const newCharacter = screen.getByRole("button", { name: "New character" });
    const reason = document.getElementById(newCharacter.getAttribute("aria-describedby") ?? "");
    expect(reason?.textContent).toMatch(/^Your cast is full: your plan keeps 2 characters\./);
    const upgrade = screen.queryByRole("button", { name: "Membership & credits" });
    expect(upgrade !== null).toBe(offered);
    if (upgrade) {
      fireEvent.click(upgrade);
      expect(openDialog).toHaveBeenCalledWith("connection");
    }
  });

  it.each([
    ["a redraw after both free ones", "Redraw portrait", /You've used both free redraws/],
    ["a restyle", /^Generate style/, /Restyling into new art styles is a Pro feature/],
  ])("on the free tier, %s offers the upgrade", async (_case, button, told) => {
    getCast.mockResolvedValue(castOf([character({ redrawCount: 2 })], 1));
    getCastStyles.mockResolvedValue([]);
    const { openDialog } = show();
    fireEvent.click(await screen.findByRole("button", { name: /^Mira/ }));
    fireEvent.click(await screen.findByRole("button", { name: button }));
    await screen.findByText(told);
    fireEvent.click(screen.getByRole("button", { name: "Membership & credits" }));
    expect(openDialog).toHaveBeenCalledWith("connection");
  });
});
