import { cleanup, fireEvent, screen } from "@testing-library/react";
import { afterEach, beforeAll, describe, expect, it, vi } from "vitest";
import type { EpisodeDetail, WorkspaceEpisode, WorkspaceProject } from "../../api";
import { initLocalization } from "../../i18n";
import { fakeHost, renderWithHost } from "../../ui/testing";
import ProductionSheet from "./ProductionSheet";

const detail: EpisodeDetail = {
  episode: { id: 7, episodeNo: 3, status: "done", content: "Script" },
  storyboards: [],
  projectStatus: "ongoing",
};

vi.mock("../../api", async (original) => ({
  ...(await original<typeof import("../../api")>()),
  getEpisode: vi.fn(async () => detail),
  putEpisodeContent: vi.fn(async () => ({})),
}));

const episode = { id: "cloud-episode-7", remoteId: 7, episodeNo: 3, title: "Storm", shots: [] };
const project = { id: "cloud-9", remoteId: 9, title: "Rain", episodes: [episode] };

beforeAll(async () => {
  await initLocalization();
});

afterEach(cleanup);

describe("the project re-read after an action", () => {
  it("a failed re-read is shown in the status line and reported, never left unhandled", async () => {
    const failure = new Error("Project could not be read");
    const host = fakeHost({
      refreshProject: vi.fn(() => Promise.reject(failure)),
      selection: {
        project: project as unknown as WorkspaceProject,
        episode: episode as unknown as WorkspaceEpisode,
      } as never,
    });
    const onError = vi.spyOn(host, "onError");
    renderWithHost(<ProductionSheet open onClose={() => {}} args={undefined} />, host);
    fireEvent.change(await screen.findByRole("textbox", { name: "Edit the script" }), {
      target: { value: "Script, edited" },
    });
    fireEvent.click(screen.getByRole("button", { name: "Save script" }));
    expect(await screen.findByText("The latest status could not be read.")).toBeTruthy();
    expect(host.refreshProject).toHaveBeenCalledWith(9);
    expect(onError).toHaveBeenCalledWith(failure);
  });
});
