import { act, cleanup, fireEvent, screen, waitFor } from "@testing-library/react";
import { afterEach, beforeAll, describe, expect, it, vi } from "vitest";
import type { WorkspaceEpisode, WorkspaceProject } from "../../api";
import type { PricesAndStyles } from "../../api/types";
import { initLocalization } from "../../i18n";
import { fakeHost, renderWithHost } from "../../ui/testing";
import ShotEditor from "./ShotEditor";

vi.mock("../../api", async (original) => ({
  ...(await original<typeof import("../../api")>()),
  postStoryboardVideo: vi.fn(async () => ({})),
  postStoryboardImage: vi.fn(async () => ({})),
}));

const shot = {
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
  imageUrl: "https://cdn.example.test/frame.jpg",
};
const prices = {
  prices: {
    tiers: [
      {
        tier: "standard",
        provider: "p",
        resolution: "480p",
        businessResolution: "480p",
        durations: [{ seconds: 5, credits: 6 }],
      },
    ],
    actions: { boardImage: { credits: 2 }, boardImageHq: { credits: 4 } },
  },
  styles: { active: [] },
} as unknown as PricesAndStyles;

function show(filmed: boolean, refreshProject: () => Promise<void>) {
  const current = { ...shot, videoUrl: filmed ? "https://cdn.example.test/shot.mp4" : undefined };
  const episode = { id: "episode-1", remoteId: 7, episodeNo: 1, title: "Dawn", shots: [current] };
  const project = { id: "cloud-9", remoteId: 9, title: "Rain", episodes: [episode] };
  const host = fakeHost({
    prices,
    refreshProject: vi.fn(refreshProject),
    selection: {
      project: project as unknown as WorkspaceProject,
      episode: episode as unknown as WorkspaceEpisode,
      shotId: shot.id,
    } as never,
  });
  renderWithHost(<ShotEditor open onClose={() => {}} args={undefined} />, host);
  return host;
}

beforeAll(async () => {
  await initLocalization();
});

afterEach(() => {
  cleanup();
  vi.clearAllMocks();
});

describe("a paid shot action pressed again while its re-read is held", () => {
  it.each([
    ["Refilm this shot", true, "postStoryboardVideo"],
    ["Redraw frame", false, "postStoryboardImage"],
    ["HD frame", false, "postStoryboardImage"],
  ] as const)("%s is sent once", async (label, filmed, request) => {
    const api = await import("../../api");
    let reread!: () => void;
    const host = show(filmed, () => new Promise<void>((done) => (reread = done)));
    const button = () => screen.queryByRole("button", { name: new RegExp(label) });
    const confirm = () => screen.queryByRole("button", { name: "Confirm" });
    const pressAndConfirm = async () => {
      const pressed = button();
      if (pressed && !(pressed as HTMLButtonElement).disabled) fireEvent.click(pressed);
      const confirming = confirm();
      if (confirming) await act(async () => fireEvent.click(confirming));
    };
    await pressAndConfirm();
    await waitFor(() => expect(host.refreshProject).toHaveBeenCalledWith(9));
    await pressAndConfirm();
    expect(api[request]).toHaveBeenCalledOnce();
    await act(async () => reread());
    await waitFor(() => expect(button()).toHaveProperty("disabled", false));
  });
});
