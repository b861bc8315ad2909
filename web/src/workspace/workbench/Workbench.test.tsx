import { act, cleanup, fireEvent, render, screen, waitFor } from "@testing-library/react";
import { afterEach, beforeAll, describe, expect, it, vi } from "vitest";
import { episodeSteps } from "../../api/mappers";
import type { WorkspaceEpisode, WorkspaceProject, WorkspaceShot } from "../../api/models";
import { changeUiLanguage, initLocalization } from "../../i18n";
import { Workbench, type WorkbenchProps } from "./Workbench";

const shot = (id: string, status: WorkspaceShot["status"]): WorkspaceShot => ({
  id,
  boardNo: Number(id),
  title: `Shot ${id}`,
  scene: "Platform",
  durationSec: 5,
  framing: "Extreme Close-Up",
  movement: "push",
  status,
  visual: "rain",
});

const episode = (extra: Partial<WorkspaceEpisode> = {}): WorkspaceEpisode => ({
  id: "e1",
  remoteId: 70,
  episodeNo: 1,
  title: "The Letter",
  synopsis: "",
  steps: episodeSteps("image", "running", 40),
  shots: [],
  durationSec: 30,
  ...extra,
});

const project = (extra: Partial<WorkspaceProject> = {}): WorkspaceProject =>
  ({
    id: "cloud-1",
    remoteId: 1,
    origin: "cloud",
    title: "Harbor",
    logline: "",
    status: "working",
    format: "Series",
    aspectRatio: "9:16",
    remoteStatus: "images_generating",
    episodes: [episode()],
    ...extra,
  }) as WorkspaceProject;

function renderWorkbench(props: Partial<WorkbenchProps>) {
  const callbacks = {
    onSelectEpisode: vi.fn(),
    onSelectShot: vi.fn(),
    onToggleInspector: vi.fn(),
    onPreview: vi.fn(),
    onPrimaryAction: vi.fn(),
    onAddEpisode: vi.fn(),
    onManageCharacters: vi.fn(),
    onProjectSettings: vi.fn(),
  };
  render(
    <Workbench
      project={project()}
      episode={episode()}
      connected
      detailLoading={false}
      detailFailed={false}
      selectedShotId={null}
      inspectorOpen={false}
      {...callbacks}
      {...props}
    />,
  );
  return callbacks;
}

const headerPrimary = () =>
  document.querySelector<HTMLButtonElement>(".workbench-actions .primary-button")!;

beforeAll(async () => {
  await initLocalization();
});
afterEach(() => {
  cleanup();
  vi.restoreAllMocks();
});

describe("Workbench", () => {
  it("gives a signed-in local draft no action at all", () => {
    const draft = project({ id: "local-1", origin: "local", remoteId: undefined });
    renderWorkbench({ project: draft, episode: episode({ remoteId: undefined }) });
    expect(screen.getByText("Your draft is saved on this device")).toBeTruthy();
    expect(headerPrimary().disabled).toBe(true);
    expect(document.querySelector(".workbench-empty-stage .primary-button")).toBeNull();
  });

  it("offers to refresh a failed read, announced as an alert", () => {
    const { onPrimaryAction } = renderWorkbench({ detailFailed: true });
    expect(screen.getByRole("alert").textContent).toContain("Could not refresh this chapter");
    fireEvent.click(screen.getAllByRole("button", { name: "Refresh status" })[1]);
    expect(onPrimaryAction).toHaveBeenCalled();
  });

  it("counts shots to review, labels the camera and selects a shot", () => {
    const shots = [shot("1", "needs_review"), shot("2", "needs_review"), shot("3", "ready")];
    const { onSelectShot } = renderWorkbench({ episode: episode({ shots }) });
    expect(headerPrimary().textContent).toBe("Review shots · 2");
    expect(screen.getAllByText("Extreme close-up · Push in")).toHaveLength(3);
    fireEvent.click(screen.getByRole("button", { name: /Shot 3/ }));
    expect(onSelectShot).toHaveBeenCalledWith("3");
  });

  it("draws the shot cards again in a newly chosen language", async () => {
    renderWorkbench({ episode: episode({ shots: [shot("1", "ready")] }) });
    try {
      await act(() => changeUiLanguage("de"));
      const card = document.querySelector(".workbench-shot-card")!;
      expect(card.querySelector(".workbench-shot-card-status")!.textContent).toBe("Fertig · 5 s");
      expect(card.querySelector(".workbench-shot-card-camera")!.textContent).toBe(
        "Detailaufnahme extrem · Ranfahrt",
      );
    } finally {
      await act(() => changeUiLanguage("en"));
    }
  });

  it.each([
    { case: "its first cards fill the window", box: { top: 300, width: 672 }, first: 12 },
    { case: "a wide window shows more than them", box: { top: 0, width: 2000 }, first: 40 },
  ])("draws a long board's first cards, then the rest, when $case", async ({ box, first }) => {
    vi.spyOn(Element.prototype, "getBoundingClientRect").mockReturnValue(box as DOMRect);
    const shots = Array.from({ length: 40 }, (_, n) => shot(String(n + 1), "ready"));
    renderWorkbench({ episode: episode({ shots }) });
    const cards = () => document.querySelectorAll(".workbench-shot-card");
    expect(cards()).toHaveLength(first);
    await waitFor(() => expect(cards()).toHaveLength(40));
    expect(
      [...cards()].map((card) => card.querySelector(".workbench-shot-card-title")!.textContent),
    ).toEqual(shots.map((item) => item.title));
  });

  it("keeps the whole text of a shot card's cut lines as their tooltip", () => {
    renderWorkbench({ episode: episode({ shots: [shot("1", "ready")] }) });
    for (const [part, text] of [
      [".workbench-shot-card-title", "Shot 1"],
      [".workbench-shot-card-scene", "Platform"],
      [".workbench-shot-card-camera", "Extreme close-up · Push in"],
    ]) {
      const line = document.querySelector<HTMLElement>(part)!;
      expect([line.textContent, line.title]).toEqual([text, text]);
    }
  });

  it("brings the selected episode's tab into view in the sideways-scrolling strip", () => {
    const shown = vi.fn();
    Element.prototype.scrollIntoView = shown;
    const episodes = [1, 2, 3].map((n) =>
      episode({ id: `e${n}`, episodeNo: n, title: `Episode ${n}` }),
    );
    renderWorkbench({ project: project({ episodes }), episode: episodes[2] });
    expect(shown.mock.contexts).toEqual([screen.getAllByRole("tab")[2]]);
    delete (Element.prototype as Partial<Element>).scrollIntoView;
  });

  it("moves between episode tabs with the arrow keys", () => {
    const episodes = [episode(), episode({ id: "e2", episodeNo: 2, title: "Platform Nine" })];
    const { onSelectEpisode } = renderWorkbench({ project: project({ episodes }) });
    fireEvent.keyDown(screen.getAllByRole("tab")[0], { key: "ArrowRight" });
    expect(onSelectEpisode).toHaveBeenCalledWith("e2");
  });
});
