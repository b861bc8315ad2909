import { act, cleanup, fireEvent, screen, waitFor } from "@testing-library/react";
import { afterEach, beforeAll, describe, expect, it, vi } from "vitest";
import { SorvantaApiError, type WorkspaceEpisode, type WorkspaceProject } from "../../api";
import { initLocalization } from "../../i18n";
import { fakeHost, renderWithHost } from "../../ui/testing";
import ShotEditor from "./ShotEditor";

vi.mock("../../api", async (original) => ({
  ...(await original<typeof import("../../api")>()),
  postStoryboardStar: vi.fn(async () => ({})),
  getStoryboardVersions: vi.fn(async (_id: number, kind: string) => [
    { id: kind === "image" ? 501 : 601, versionNo: 1, source: "ai", url: "", isActive: true },
  ]),
  patchEpisodeSegment: vi.fn(async () => ({})),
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
};
const episode = { id: "episode-1", remoteId: 7, episodeNo: 1, title: "Dawn", shots: [shot] };
const project = { id: "cloud-9", remoteId: 9, title: "Rain", episodes: [episode] };

function show(refreshProject: () => Promise<void>, onClose = () => {}) {
  const host = fakeHost({
    refreshProject: vi.fn(refreshProject),
    selection: {
      project: project as unknown as WorkspaceProject,
      episode: episode as unknown as WorkspaceEpisode,
      shotId: shot.id,
    } as never,
  });
  renderWithHost(<ShotEditor open onClose={onClose} args={undefined} />, host);
  return host;
}

beforeAll(async () => {
  await initLocalization();
});

afterEach(() => {
  cleanup();
  vi.clearAllMocks();
});

describe("the shot editor's project re-read", () => {
  it.each([
    ["star", "Star this shot"],
    ["save", "Save"],
  ])("a failed re-read after %s is shown, never left unhandled", async (_, button) => {
    const host = show(() => Promise.reject(new Error("Project could not be read")));
    fireEvent.click(screen.getByRole("button", { name: button }));
    await waitFor(() => expect(host.refreshProject).toHaveBeenCalledWith(9));
    expect((await screen.findByRole("status")).textContent).toBe("Project could not be read");
  });

  it("a lost session during the re-read shows nothing: the root signs out", async () => {
    const host = show(() => Promise.reject(new SorvantaApiError("expired", 401)));
    fireEvent.click(screen.getByRole("button", { name: "Star this shot" }));
    await waitFor(() => expect(host.refreshProject).toHaveBeenCalledOnce());
    await waitFor(() => expect(screen.getByRole("status").textContent).toBe("Done"));
  });
});

describe("closing while an action runs", () => {
  it("Escape after Save leaves the editor open until the re-read is over", async () => {
    let reread!: () => void;
    const onClose = vi.fn();
    show(() => new Promise<void>((done) => (reread = done)), onClose);
    await act(async () => fireEvent.click(screen.getByRole("button", { name: "Save" })));
    await act(async () => fireEvent.keyDown(screen.getByRole("dialog"), { key: "Escape" }));
    expect(onClose).not.toHaveBeenCalled();
    await act(async () => reread());
    fireEvent.keyDown(screen.getByRole("dialog"), { key: "Escape" });
    expect(onClose).toHaveBeenCalledOnce();
  });
});

describe("the versions tab", () => {
  it("shows the versions while another shot action runs, and reads them once per opening of the editor", async () => {
    const api = await import("../../api");
    let reread: () => void = () => undefined;
    show(() => new Promise<void>((resolve) => (reread = resolve)));
    fireEvent.click(screen.getByRole("button", { name: "Star this shot" }));
    const tab = (name: string) => fireEvent.click(screen.getByRole("tab", { name }));
    tab("Versions");
    expect(await screen.findByText(/v1/)).toBeTruthy();
    tab("Edit");
    tab("Versions");
    await screen.findByText(/v1/);
    expect(api.getStoryboardVersions).toHaveBeenCalledTimes(2);
    reread();
  });
});
