import { act, cleanup, fireEvent, screen, waitFor, within } from "@testing-library/react";
import { afterEach, beforeAll, describe, expect, it, vi } from "vitest";
import { SorvantaApiError, type WorkspaceEpisode, type WorkspaceProject } from "../../api";
import type { PricesAndStyles } from "../../api/types";
import { initLocalization } from "../../i18n";
import { fakeHost, renderWithHost } from "../../ui/testing";
import ShotEditor from "./ShotEditor";

// What the shot editor sends, and how it takes the service's "already generating" answer.

vi.mock("../../api", async (original) => ({
  ...(await original<typeof import("../../api")>()),
  patchEpisodeSegment: vi.fn(async () => ({})),
  postStoryboardImage: vi.fn(async () => ({})),
}));

const api = await import("../../api");

const prices: PricesAndStyles = {
  prices: { tiers: [], actions: { boardImage: { credits: 3, memberCredits: 2 } } },
  styles: { active: [] },
};

const shotOf = (extra: object = {}) => ({
  id: "shot-1",
  remoteId: 31,
  boardNo: 1,
  title: "The station at dawn",
  scene: "Mira waits on the platform.",
  durationSec: 5,
  framing: "",
  movement: "",
  status: "draft",
  visual: "",
  ...extra,
});

function show(shot: ReturnType<typeof shotOf>) {
  const episode = { id: "episode-1", remoteId: 7, episodeNo: 1, title: "Dawn", shots: [shot] };
  const project = { id: "cloud-9", remoteId: 9, title: "Rain", episodes: [episode] };
  const host = fakeHost({
    prices,
    refreshProject: vi.fn(async () => undefined),
    selection: {
      project: project as unknown as WorkspaceProject,
      episode: episode as unknown as WorkspaceEpisode,
      shotId: shot.id,
    } as never,
  });
  renderWithHost(<ShotEditor open onClose={vi.fn()} args={undefined} />, host);
  return host;
}

beforeAll(async () => {
  await initLocalization();
});

afterEach(() => {
  cleanup();
  vi.clearAllMocks();
});

describe("saving a shot", () => {
  it("sends its dialogue lines trimmed, without the ones that say nothing", async () => {
    show(
      shotOf({
        dialogueLines: [
          { speaker: " Mira ", text: " Is this the last train? " },
          { speaker: "Jun", text: "   " },
          { speaker: "", text: "" },
        ],
      }),
    );
    fireEvent.change(screen.getByRole("textbox", { name: "Line 3" }), {
      target: { value: "  (a whistle)  " },
    });
    await act(async () => fireEvent.click(screen.getByRole("button", { name: "Save" })));
    expect(api.patchEpisodeSegment).toHaveBeenCalledWith(7, 31, "Mira waits on the platform.", [
      { speaker: "Mira", text: "Is this the last train?" },
      { speaker: "", text: "(a whistle)" },
    ]);
  });
});

describe("drawing the frame", () => {
  it.each([
    [
      "an already running generation says so and re-reads the project",
      new SorvantaApiError("busy", 2),
      { line: "A generation is already running", kind: "notice", rereads: 1, reported: false },
    ],
    [
      "another refusal shows its message and reports it",
      new SorvantaApiError("Not enough credits", 40020),
      { line: "Not enough credits", kind: "form-error", rereads: 0, reported: true },
    ],
  ])("refused: %s", async (_, failure, expected) => {
    vi.mocked(api.postStoryboardImage).mockRejectedValueOnce(failure);
    const host = show(shotOf());
    fireEvent.click(screen.getByRole("button", { name: /^Draw frame/ }));
    const confirmation = screen.getByRole("alertdialog");
    await act(async () =>
      fireEvent.click(within(confirmation).getByRole("button", { name: "Confirm" })),
    );
    await waitFor(() => expect(api.postStoryboardImage).toHaveBeenCalledTimes(1));
    // The editor's one line says both notices and errors, told apart by its look.
    const line = () => screen.getAllByRole("status").find((element) => element.textContent)!;
    await waitFor(() => expect(line().textContent).toBe(expected.line));
    expect(line().className).toBe(expected.kind);
    expect(host.refreshProject).toHaveBeenCalledTimes(expected.rereads);
    expect(vi.mocked(host.onError).mock.calls.length > 0).toBe(expected.reported);
  });
});
