import { act, cleanup, fireEvent, render, screen, waitFor } from "@testing-library/react";
import { useState, useSyncExternalStore, type ReactNode } from "react";
import { afterEach, describe, expect, it, vi } from "vitest";
import {
  SorvantaApiError,
  type EpisodeDetail,
  type WorkspaceEpisode,
  type WorkspaceProject,
} from "../../api";

import { fakeHost, HostProvider } from "../../ui/testing";
import { ConfirmationDialog } from "./ConfirmationDialog";
import { emptyMediaState, type MediaState } from "./episode-media/mediaState";
import { FinalCutTab } from "./episode-media/FinalCutTab";
import { ProductionTab } from "./episode-media/ProductionTab";
import { saveEpisodeVideo, saveScriptPdf } from "./episode-media/saveFiles";
import { ProductionSync, type SheetApi } from "./productionSync";

vi.mock("../../api", async (original) => ({
  ...(await original<typeof import("../../api")>()),
  postEpisodeWholeclipGroups: vi.fn(async () => [
    { index: 0, shotFrom: 1, shotTo: 2, seconds: 10, credits: 40, perShot: false },
  ]),
}));

const host = fakeHost();
const wrap = ({ children }: { children: ReactNode }) => (
  <HostProvider host={host}>{children}</HostProvider>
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
    // A known balance is written in credits, like the estimate beside it.
    { balance: 40, disabled: true, shown: "drama:common.creditsCount", times: 2 },
    { balance: undefined, disabled: false, shown: "—", times: 1 },
  ])("balance $balance against an estimate of 60", async ({ balance, disabled, shown, times }) => {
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
    expect(screen.getAllByText(shown)).toHaveLength(times);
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

  it.each([
    ["9:16", "9:16", "is-portrait"],
    ["16:9", "16:9", "is-landscape"],
    ["ratio-less", undefined, "is-portrait"],
  ])(
    "a %s project's preview has its shape before the video's own size is known",
    async (_, ratio, shape) => {
      const detail = detailWith({
        assemblyStatus: "done",
        assembledVideoUrl: "https://media.example/cut.mp4",
      });
      const sync = await syncWith(detail);
      const { container } = render(
        <FinalCutTab
          sync={sync}
          state={sync.state}
          detail={detail}
          project={{ ...project, aspectRatio: ratio } as WorkspaceProject}
          episode={episode}
          media={emptyMediaState}
          onMedia={() => {}}
        />,
        { wrapper: wrap },
      );
      expect(container.querySelector(".production-final-cut-preview video")?.className).toBe(shape);
      sync.dispose();
    },
  );
});

describe("the step each tab names", () => {
  const withBoards = (statuses: [string, string][]): EpisodeDetail => ({
    ...detailWith(),
    storyboards: statuses.map(([imageStatus, videoStatus], index) => ({
      id: index + 1,
      episodeId: 7,
      boardNo: index + 1,
      imageStatus,
      videoStatus,
      videoUrl: videoStatus === "done" ? `https://media.example/${index}.webm` : "",
    })),
  });

  it.each<[string, [string, string][], string, string]>([
    [
      "3 of 4 frames drawn, one still drawing",
      [
        ["done", "idle"],
        ["done", "idle"],
        ["done", "idle"],
        ["pending", "idle"],
      ],
      "drama:workflow.storyboardReviewTitle",
      "production.finalCutNotReady",
    ],
    [
      "every frame drawn, none filmed",
      [
        ["done", "idle"],
        ["done", "idle"],
      ],
      "drama:episodeReview.estimateEpisode",
      "production.finalCutNotReady",
    ],
    [
      "one shot still filming",
      [
        ["done", "done"],
        ["done", "pending"],
      ],
      "drama:episodeReview.estimateEpisode",
      "production.finalCutNotReady",
    ],
    [
      "every shot filmed",
      [
        ["done", "done"],
        ["done", "done"],
      ],
      "production.mediaComplete",
      "drama:assemble.menuStart",
    ],
  ])("%s", async (_, statuses, productionTitle, finalCutTitle) => {
    const detail = withBoards(statuses);
    const sync = await syncWith(detail);
    const props = { sync, state: sync.state, detail, project, episode, media: emptyMediaState };
    const heading = (container: HTMLElement) =>
      container.querySelector(".production-next-step-card h3")?.textContent;
    const production = render(<ProductionTab {...props} onMedia={() => {}} />, { wrapper: wrap });
    expect(heading(production.container)).toBe(productionTitle);
    production.unmount();
    const finalCut = render(<FinalCutTab {...props} onMedia={() => {}} />, { wrapper: wrap });
    expect(heading(finalCut.container)).toBe(finalCutTitle);
    sync.dispose();
  });
});

/** The production tab and its confirmation over media choices kept the way the sheet keeps them. */
function ProductionHarness({ sync, detail }: { sync: ProductionSync; detail: EpisodeDetail }) {
  const [media, setMedia] = useState<MediaState>(emptyMediaState);
  const state = useSyncExternalStore(sync.subscribe, () => sync.state);
  const props = { sync, state, detail, project, episode, media, onMedia: setMedia };
  return (
    <>
      <ProductionTab {...props} />
      {state.confirmation && <ConfirmationDialog {...props} instruction="" />}
    </>
  );
}

describe("reshoots", () => {
  it("after an HD reshoot the real-face warning and the HD switch leave the group", async () => {
    const realFace = new SorvantaApiError("Real face", 400, { reason: "realface_engine" });
    const quoteGroupVideos = vi
      .fn()
      .mockRejectedValueOnce(realFace)
      .mockResolvedValue({ estimate: 60, balance: 500, shots: 2, provisional: false });
    const startGroupVideos = vi.fn(async () => ({}));
    const detail = detailWith();
    const sync = await syncWith(detail, { quoteGroupVideos, startGroupVideos });
    render(<ProductionHarness sync={sync} detail={detail} />, { wrapper: wrap });
    fireEvent.click(await screen.findByRole("button", { name: "drama:blockRetake.perShotAsk" }));
    fireEvent.click(await screen.findByRole("button", { name: "drama:clip.realFaceTierSwitch" }));
    fireEvent.click(await screen.findByRole("button", { name: "production.confirmCredits" }));
    await waitFor(() => expect(startGroupVideos).toHaveBeenCalledOnce());
    expect(quoteGroupVideos).toHaveBeenLastCalledWith(9, 7, 0, expect.anything());
    await waitFor(() =>
      expect(screen.queryByRole("button", { name: "drama:clip.realFaceTierSwitch" })).toBeNull(),
    );
    expect(screen.queryByText("drama:clip.realfaceBlockedBody")).toBeNull();
    expect(screen.getByRole("button", { name: "drama:blockRetake.perShotAsk" })).toBeTruthy();
    sync.dispose();
  });
});

describe("saving files", () => {
  it.each([
    [
      "the episode video",
      (sync: ProductionSync, onMedia: (change: (m: MediaState) => MediaState) => void) =>
        saveEpisodeVideo(sync, project, episode, "https://media.example/cut.mp4", onMedia),
    ],
    [
      "the script PDF",
      (sync: ProductionSync, onMedia: (change: (m: MediaState) => MediaState) => void) =>
        saveScriptPdf(sync, project, onMedia),
    ],
  ])("%s answered late keeps the choices made meanwhile", async (_, save) => {
    let answer!: (saved: unknown) => void;
    const exportArtifact = vi.fn(() => new Promise((resolve) => (answer = resolve)));
    const sync = await syncWith(detailWith(), { exportArtifact } as Partial<SheetApi>);
    let media: MediaState = emptyMediaState;
    const onMedia = (change: (m: MediaState) => MediaState) => (media = change(media));
    const saving = save(sync, onMedia);
    media = { ...media, mixByStar: true, realFaceGroup: 2 };
    answer({ path: "/tmp/cut.mp4" });
    await saving;
    expect(media).toMatchObject({ mixByStar: true, realFaceGroup: 2, saveResult: "saved" });
    sync.dispose();
  });
});
