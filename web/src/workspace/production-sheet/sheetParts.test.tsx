import { act, cleanup, fireEvent, render, screen } from "@testing-library/react";
import type { ReactNode } from "react";
import { afterEach, describe, expect, it, vi } from "vitest";
import type { EpisodeDetail, WorkspaceEpisode, WorkspaceProject } from "../../api";
import { ShellHostContext } from "../../ui";
import { fakeHost } from "../../ui/testing";
import { ConfirmationDialog } from "./ConfirmationDialog";
import { emptyMediaState } from "./episode-media/mediaState";
import { FinalCutTab } from "./episode-media/FinalCutTab";
import { ProductionSync, type SheetApi } from "./productionSync";

const host = fakeHost({ openVideoPreview: vi.fn() });
const wrap = ({ children }: { children: ReactNode }) => (
  <ShellHostContext.Provider value={host}>{children}</ShellHostContext.Provider>
);

afterEach(cleanup);

const project = {
  id: "cloud-9",
  remoteId: 9,
  title: "Rain",
  episodes: [],
} as unknown as WorkspaceProject;
const episode = {
  id: "cloud-episode-7",
  remoteId: 7,
  episodeNo: 3,
  title: "Storm",
} as WorkspaceEpisode;

function detailWith(extra: Partial<EpisodeDetail["episode"]> = {}): EpisodeDetail {
  return {
    episode: { id: 7, episodeNo: 3, status: "done", content: "Script", ...extra },
    storyboards: [1, 2].map((n) => ({
      id: n,
      episodeId: 7,
      boardNo: n,
      imageStatus: "done",
      videoStatus: "done",
      videoUrl: `https://media.example/${n}.webm`,
    })),
    projectStatus: "ongoing",
  };
}

async function syncWith(detail: EpisodeDetail, api: Partial<SheetApi> = {}) {
  const sync = new ProductionSync("9:7", 7, { onChanged: async () => {}, onError: () => {} }, {
    getEpisode: async () => detail,
    ...api,
  } as SheetApi);
  await sync.readEpisode();
  return sync;
}

describe("the media confirmation", () => {
  it.each([
    { balance: 40, disabled: true, shown: "40" },
    { balance: undefined, disabled: false, shown: "—" },
  ])("balance $balance against an estimate of 60", async ({ balance, disabled, shown }) => {
    const detail = detailWith();
    const sync = await syncWith(detail);
    const quote = { estimate: 60, balance, shots: 2, provisional: false } as never;
    act(() =>
      sync.patch({ confirmation: { kind: "media", mixByStar: false, phase: "video", quote } }),
    );
    render(
      <ConfirmationDialog
        sync={sync}
        state={sync.state}
        detail={detail}
        project={project}
        episode={episode}
        instruction=""
        media={emptyMediaState}
        onMedia={() => {}}
      />,
      { wrapper: wrap },
    );
    const confirm = screen.getByRole("button", { name: "production.confirmCredits" });
    expect((confirm as HTMLButtonElement).disabled).toBe(disabled);
    expect(screen.queryByText("drama:workflow.reason_credits") !== null).toBe(disabled);
    expect(screen.getByText(shown)).toBeTruthy();
    sync.dispose();
  });
});

describe("the final cut", () => {
  it("assembles again with force when done but without an address", async () => {
    const detail = detailWith({ assemblyStatus: "done", assembledVideoUrl: "" });
    const postEpisodeAssemble = vi.fn(async () => ({}));
    const sync = await syncWith(detail, { postEpisodeAssemble });
    render(
      <FinalCutTab
        sync={sync}
        state={sync.state}
        detail={detail}
        project={project}
        episode={episode}
        media={emptyMediaState}
        onMedia={() => {}}
      />,
      { wrapper: wrap },
    );
    await act(async () => {
      fireEvent.click(screen.getByRole("button", { name: "drama:assemble.confirm.cta" }));
    });
    expect(postEpisodeAssemble).toHaveBeenCalledWith(
      7,
      { bgm: false, narrationCards: true, subtitles: true, transition: "cut" },
      true,
    );
    sync.dispose();
  });
});
