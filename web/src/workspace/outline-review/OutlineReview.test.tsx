import { act, cleanup, fireEvent, render, screen, waitFor } from "@testing-library/react";
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";
import type { WorkspaceProject } from "../../api/models";
import { initLocalization } from "../../i18n";
import { OutlineReview } from "./OutlineReview";

const api = vi.hoisted(() => ({
  getCast: vi.fn(),
  patchProjectOutline: vi.fn(),
  postCharacterAssign: vi.fn(),
  postProjectConfirm: vi.fn(),
}));
vi.mock("../../api", async (original) => ({ ...(await original<object>()), ...api }));

const project = (extra: Partial<WorkspaceProject> = {}): WorkspaceProject =>
  ({
    id: "cloud-4",
    remoteId: 4,
    origin: "cloud",
    title: "Paper Moon",
    logline: "A bakery at midnight.",
    status: "review",
    format: "Series",
    remoteStatus: "outline_ready",
    episodes: [],
    characters: [],
    outline: [
      { episodeNo: 1, title: "One", synopsis: "A" },
      { episodeNo: 2, title: "Two", synopsis: "B" },
      { episodeNo: 3, title: "Three", synopsis: "C" },
    ],
    scriptPayable: 72,
    videoAudio: true,
    videoDuration: 5,
    videoProvider: "standard",
    videoResolution: "720p",
    ...extra,
  }) as WorkspaceProject;

function renderReview(p: WorkspaceProject, consent = true) {
  const actions = {
    onChanged: vi.fn(async () => undefined),
    onError: vi.fn(),
    onRequireAIConsent: vi.fn(async () => consent),
  };
  const view = render(
    <OutlineReview
      project={p}
      onManageCharacters={vi.fn()}
      onOpenSettings={vi.fn()}
      {...actions}
    />,
  );
  return { ...actions, ...view };
}

beforeAll(async () => {
  await initLocalization();
});
afterEach(cleanup);
beforeEach(() => {
  for (const mock of Object.values(api)) mock.mockReset();
  api.getCast.mockResolvedValue({ characters: [], limit: 10, tier: 1 });
  api.patchProjectOutline.mockResolvedValue([]);
  api.postProjectConfirm.mockResolvedValue({});
});

describe("OutlineReview", () => {
  it("merges an episode into the one before and sends one renumbered list", async () => {
    const { onChanged } = renderReview(project());
    fireEvent.click(screen.getAllByRole("button", { name: "Merge into previous" })[0]);
    await waitFor(() => expect(onChanged).toHaveBeenCalled());
    expect(api.patchProjectOutline).toHaveBeenCalledWith(4, [
      { episodeNo: 1, title: "One", synopsis: "A\nB" },
      { episodeNo: 2, title: "Three", synopsis: "C" },
    ]);
  });

  it("refuses to skip the last episode and sends nothing", async () => {
    renderReview(project({ outline: [{ episodeNo: 1, title: "Only", synopsis: "A" }] }));
    expect(screen.queryByRole("button", { name: "Skip" })).toBeNull();
    expect(api.patchProjectOutline).not.toHaveBeenCalled();
  });

  it("edits an episode with trimmed texts; a blank title keeps Save off", async () => {
    renderReview(project());
    fireEvent.click(screen.getAllByRole("button", { name: "Edit" })[1]);
    const title = await screen.findByLabelText("Title");
    fireEvent.change(title, { target: { value: "   " } });
    expect(screen.getByRole("button", { name: "Save" })).toHaveProperty("disabled", true);
    fireEvent.change(title, { target: { value: "  New two  " } });
    fireEvent.click(screen.getByRole("button", { name: "Save" }));
    await waitFor(() => expect(api.patchProjectOutline).toHaveBeenCalled());
    expect(api.patchProjectOutline.mock.calls[0][1][1]).toEqual({
      episodeNo: 2,
      title: "New two",
      synopsis: "B",
    });
  });

  it("keeps the confirmation off without a payable script price", () => {
    renderReview(project({ scriptPayable: null }));
    expect(screen.getByRole("button", { name: "Confirm Casting · Action!" })).toHaveProperty(
      "disabled",
      true,
    );
    expect(
      screen.getAllByText("Couldn't fetch the price right now — try again later or update the app.")
        .length,
    ).toBeGreaterThan(0);
  });

  it.each([
    [false, 0],
    [true, 1],
  ])("sends the confirmation only with consent (%s)", async (consent, sent) => {
    const { onRequireAIConsent } = renderReview(project(), consent);
    fireEvent.click(screen.getByRole("button", { name: "Confirm Casting · Action!" }));
    await act(async () => {
      fireEvent.click(await screen.findByRole("button", { name: "Confirm" }));
    });
    await waitFor(() => expect(onRequireAIConsent).toHaveBeenCalled());
    expect(api.postProjectConfirm).toHaveBeenCalledTimes(sent);
    if (sent) {
      expect(api.postProjectConfirm).toHaveBeenCalledWith(4, {
        userEnding: undefined,
        videoAudio: true,
        videoDuration: 5,
        videoProvider: "standard",
        videoResolution: "720p",
      });
    }
  });

  it("drops a save of one project that answers after another project is shown", async () => {
    let answer: (value: unknown) => void = () => undefined;
    api.patchProjectOutline.mockReturnValue(new Promise((resolve) => (answer = resolve)));
    const { onChanged, rerender } = renderReview(project());
    fireEvent.click(screen.getAllByRole("button", { name: "Merge into previous" })[0]);
    const other = project({ id: "cloud-5", remoteId: 5, title: "Rain Check" });
    const actions = { onChanged, onError: vi.fn(), onRequireAIConsent: vi.fn(async () => true) };
    rerender(
      <OutlineReview
        key={other.id}
        project={other}
        onManageCharacters={vi.fn()}
        onOpenSettings={vi.fn()}
        {...actions}
      />,
    );
    expect(screen.getAllByRole("button", { name: "Merge into previous" })[0]).toHaveProperty(
      "disabled",
      false,
    );
    await act(async () => answer([]));
    expect(onChanged).not.toHaveBeenCalled();
  });

  const openConfirm = () =>
    fireEvent.click(screen.getByRole("button", { name: "Confirm Casting · Action!" }));
  const pressConfirm = () => {
    const confirm = screen.queryByRole("button", { name: "Confirm" });
    if (confirm) fireEvent.click(confirm);
  };
  const pressMerge = () =>
    fireEvent.click(screen.getAllByRole("button", { name: "Merge into previous" })[0]);

  it.each([
    ["the confirmation", openConfirm, pressConfirm, api.postProjectConfirm],
    ["a merge", () => undefined, pressMerge, api.patchProjectOutline],
  ])(
    "%s is sent once: pressed twice at once, then again while the project is re-read",
    async (_name, open, press, request) => {
      let reread: () => void = () => undefined;
      const { onChanged } = renderReview(project());
      onChanged.mockReturnValue(
        new Promise<undefined>((resolve) => (reread = () => resolve(undefined))),
      );
      open();
      await act(async () => {
        press();
        press();
      });
      await waitFor(() => expect(onChanged).toHaveBeenCalled());
      open();
      await act(async () => press());
      expect(request).toHaveBeenCalledTimes(1);
      await act(async () => reread());
    },
  );
});
