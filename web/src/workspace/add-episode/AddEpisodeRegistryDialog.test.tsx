import { act, cleanup, fireEvent, screen, waitFor } from "@testing-library/react";
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";
import type { WorkspaceEpisode, WorkspaceProject } from "../../api/models";
import type { PricesAndStyles } from "../../api/types";
import { initLocalization } from "../../i18n";
import type { ShellHost } from "../../ui";
import { fakeHost, renderWithHost } from "../../ui/testing";
import AddEpisodeRegistryDialog from "./AddEpisodeRegistryDialog";

// A loaded machine renders slowly; a stall still fails.

const api = vi.hoisted(() => ({
  getProjectNextSuggestions: vi.fn(),
  postProjectNext: vi.fn(),
}));
vi.mock("../../api", async (original) => ({ ...(await original<object>()), ...api }));

const prices: PricesAndStyles = {
  prices: {
    tiers: [
      {
        tier: "standard",
        provider: "p",
        resolution: "720p",
        businessResolution: "720p",
        durations: [{ seconds: 5, credits: 6, memberCredits: 5 }],
      },
    ],
    actions: {
      script: { credits: 12, memberCredits: 10 },
      boardImage: { credits: 3, memberCredits: 2 },
    },
  },
  styles: { active: [] },
};

const project = (id: number) =>
  ({
    id: `cloud-${id}`,
    remoteId: id,
    origin: "cloud",
    title: "Paper Moon",
    videoResolution: "720p",
    videoDuration: 5,
    episodes: [],
    characters: [],
  }) as unknown as WorkspaceProject;
const episode = (id: number) => ({ id: `cloud-episode-${id}` }) as WorkspaceEpisode;

function hostOf(selected: WorkspaceProject, shown: WorkspaceEpisode, generation = 1) {
  return fakeHost({
    prices,
    sessionGeneration: generation,
    refreshProject: vi.fn(async () => undefined),
    selection: {
      project: selected,
      episode: shown,
      selectEpisode: vi.fn(),
    } as unknown as ShellHost["selection"],
  });
}

const direction = () =>
  screen.getByRole("textbox", { name: "What happens next?" }) as HTMLTextAreaElement;
const confirmButton = () =>
  screen.getAllByRole("button").find((button) => button.closest(".modal-footer"))!;

beforeAll(async () => {
  await initLocalization();
});

beforeEach(() => {
  for (const mock of Object.values(api)) mock.mockReset();
  api.postProjectNext.mockResolvedValue({ episodeId: 9 });
});

afterEach(cleanup);

describe("the suggestions", () => {
  it("lists the usable ones, puts a chosen one in the direction and asks afresh the second time", async () => {
    api.getProjectNextSuggestions.mockResolvedValue({
      suggestions: [
        { label: " The rival returns ", hint: " An old rival opens a bakery across the street. " },
        { label: "Blackout", hint: "" },
        { label: "  ", hint: " " },
        null,
      ],
    });
    const host = hostOf(project(4), episode(1));
    renderWithHost(<AddEpisodeRegistryDialog open onClose={vi.fn()} />, host);
    await act(async () => fireEvent.click(screen.getByRole("button", { name: "Suggest ideas" })));
    expect(api.getProjectNextSuggestions).toHaveBeenLastCalledWith(4, false);
    const cards = document.querySelectorAll(".add-episode-suggestion-card");
    expect([...cards].map((card) => card.querySelector("strong")?.textContent)).toEqual([
      "The rival returns",
      "Blackout",
    ]);
    fireEvent.click(cards[0]);
    expect(direction().value).toBe("An old rival opens a bakery across the street.");
    fireEvent.click(cards[1]);
    expect(direction().value).toBe("Blackout");
    await act(async () => fireEvent.click(screen.getByRole("button", { name: "Suggest ideas" })));
    expect(api.getProjectNextSuggestions).toHaveBeenLastCalledWith(4, true);
  });

  it("a failed ask shows the failure and reports it", async () => {
    const failure = new Error("Suggestions are busy");
    api.getProjectNextSuggestions.mockRejectedValue(failure);
    const host = hostOf(project(4), episode(1));
    renderWithHost(<AddEpisodeRegistryDialog open onClose={vi.fn()} />, host);
    await act(async () => fireEvent.click(screen.getByRole("button", { name: "Suggest ideas" })));
    expect(screen.getByRole("alert").textContent).toBe("Suggestions are busy");
    expect(host.onError).toHaveBeenCalledWith(failure);
  });
});

describe("adding the episode", () => {
  it("sends the trimmed direction with the length and depth, after consent", async () => {
    const host = hostOf(project(4), episode(1));
    renderWithHost(<AddEpisodeRegistryDialog open onClose={vi.fn()} />, host);
    fireEvent.change(direction(), { target: { value: "   They meet again.  " } });
    await act(async () => fireEvent.click(confirmButton()));
    expect(host.onRequireAIConsent).toHaveBeenCalledTimes(1);
    expect(api.postProjectNext).toHaveBeenCalledWith(4, {
      customChoice: "They meet again.",
      episodeLength: "flash",
      genMedia: false,
    });
  });

  it("keeps Confirm off for a direction of spaces", () => {
    renderWithHost(
      <AddEpisodeRegistryDialog open onClose={vi.fn()} />,
      hostOf(project(4), episode(1)),
    );
    fireEvent.change(direction(), { target: { value: "    " } });
    expect((confirmButton() as HTMLButtonElement).disabled).toBe(true);
  });

  it.each<[string, boolean, (host: ShellHost) => ShellHost]>([
    ["the same project, episode and session", true, (host) => host],
    ["another project", false, () => hostOf(project(5), episode(1))],
    ["another episode", false, () => hostOf(project(4), episode(2))],
    ["a new session", false, () => hostOf(project(4), episode(1), 3)],
  ])(
    "with %s shown after the re-read, selecting the new episode is %s",
    async (_, selects, during) => {
      let reread: () => void = () => undefined;
      const host = hostOf(project(4), episode(1));
      vi.mocked(host.refreshProject).mockReturnValue(new Promise<void>((done) => (reread = done)));
      const onClose = vi.fn();
      const view = renderWithHost(<AddEpisodeRegistryDialog open onClose={onClose} />, host);
      fireEvent.change(direction(), { target: { value: "They meet again." } });
      await act(async () => fireEvent.click(confirmButton()));
      await waitFor(() => expect(host.refreshProject).toHaveBeenCalledWith(4));
      const now = during(host);
      view.rerender(<AddEpisodeRegistryDialog open onClose={onClose} />, now);
      await act(async () => reread());
      expect(onClose).toHaveBeenCalledTimes(1);
      if (selects) expect(now.selection.selectEpisode).toHaveBeenCalledWith("cloud-episode-9");
      else expect(now.selection.selectEpisode).not.toHaveBeenCalled();
      expect(host.selection.selectEpisode).toHaveBeenCalledTimes(selects ? 1 : 0);
    },
  );
});
