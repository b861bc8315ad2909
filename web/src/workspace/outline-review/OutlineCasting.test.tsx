import { act, cleanup, fireEvent, render, screen, waitFor, within } from "@testing-library/react";
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";
import type { ProjectCharacter, WorkspaceProject } from "../../api/models";
import type { CastCharacter } from "../../api/types";
import { initLocalization } from "../../i18n";
import { OutlineReview } from "./OutlineReview";

// A loaded machine renders slowly; a stall still fails.

// The outline's casting: each story character played by one of the user's finished cast, or by
// a character AI creates.

const api = vi.hoisted(() => ({
  getCast: vi.fn(),
  patchProjectOutline: vi.fn(),
  postCharacterAssign: vi.fn(),
  postProjectConfirm: vi.fn(),
}));
vi.mock("../../api", async (original) => ({ ...(await original<object>()), ...api }));

const storyCharacters = [
  { id: 21, name: "Mira", role: "protagonist", description: "A night baker." },
  { id: 22, name: "Jun", role: "supporting", description: "A courier.", castCharacterId: 7 },
] as ProjectCharacter[];

const cast = (id: number, name: string, extra: Partial<CastCharacter> = {}) =>
  ({
    id,
    name,
    source: "persona",
    imageStatus: "done",
    imageUrl: `https://cdn.sorvanta.test/${id}.jpg`,
    ...extra,
  }) as CastCharacter;

const roster = [
  cast(7, "Ada"),
  cast(8, "Bo"),
  cast(9, "Built-in", { source: "system" }),
  cast(10, "Archived", { archived: true }),
  cast(11, "Drawing", { imageStatus: "pending" }),
  cast(12, "No picture", { imageUrl: " " }),
];

const project = {
  id: "cloud-4",
  remoteId: 4,
  origin: "cloud",
  title: "Paper Moon",
  logline: "A bakery at midnight.",
  status: "review",
  format: "Series",
  remoteStatus: "outline_ready",
  episodes: [],
  characters: storyCharacters,
  outline: [{ episodeNo: 1, title: "One", synopsis: "A" }],
  scriptPayable: 72,
  videoAudio: true,
  videoDuration: 5,
  videoProvider: "standard",
  videoResolution: "720p",
} as unknown as WorkspaceProject;

function renderReview() {
  const actions = {
    onChanged: vi.fn(async () => undefined),
    onError: vi.fn(),
    onRequireAIConsent: vi.fn(async () => true),
  };
  render(
    <OutlineReview
      project={project}
      onManageCharacters={vi.fn()}
      onOpenSettings={vi.fn()}
      {...actions}
    />,
  );
  return actions;
}

const select = (name: string) =>
  screen.getByRole("combobox", { name: `Casting for ${name}` }) as HTMLSelectElement;
const options = (name: string) =>
  within(select(name))
    .getAllByRole("option")
    .map((option) => [option.textContent, (option as HTMLOptionElement).disabled]);

beforeAll(async () => {
  await initLocalization();
});

beforeEach(() => {
  for (const mock of Object.values(api)) mock.mockReset();
  api.getCast.mockResolvedValue({ characters: roster, limit: 10, tier: 1 });
  api.postCharacterAssign.mockResolvedValue({});
});

afterEach(cleanup);

describe("outline casting", () => {
  it("offers the finished cast of the user's own, one character each", async () => {
    renderReview();
    await waitFor(() => expect(options("Mira")).toHaveLength(3));
    expect(options("Mira")).toEqual([
      ["AI will create", false],
      ["Ada", true],
      ["Bo", false],
    ]);
    expect(options("Jun")).toEqual([
      ["AI will create", false],
      ["Ada", false],
      ["Bo", false],
    ]);
    expect(select("Jun").value).toBe("7");
    expect(select("Mira").value).toBe("");
  });

  it.each([
    ["a cast member", "Mira", "8", 21, 8],
    ["AI", "Jun", "", 22, null],
  ])(
    "casting %s sends its id, a number or null for AI, and re-reads the project",
    async (...row) => {
      const [, name, value, characterId, castId] = row;
      const { onChanged } = renderReview();
      await waitFor(() => expect(options(name)).toHaveLength(3));
      await act(async () => fireEvent.change(select(name), { target: { value } }));
      expect(api.postCharacterAssign).toHaveBeenCalledWith(characterId, castId);
      expect(onChanged).toHaveBeenCalledTimes(1);
    },
  );

  it("a refused casting shows the message and reports it", async () => {
    const failure = new Error("Ada is already cast");
    api.postCharacterAssign.mockRejectedValue(failure);
    const { onChanged, onError } = renderReview();
    await waitFor(() => expect(options("Mira")).toHaveLength(3));
    await act(async () => fireEvent.change(select("Mira"), { target: { value: "8" } }));
    expect(screen.getByRole("alert").textContent).toContain("Ada is already cast");
    expect(onError).toHaveBeenCalledWith(failure);
    expect(onChanged).not.toHaveBeenCalled();
  });

  it("says that AI creates every role while the library has no finished cast", async () => {
    api.getCast.mockResolvedValue({ characters: [roster[2], roster[4]], limit: 10, tier: 1 });
    renderReview();
    expect(await screen.findByText(/no finished characters yet/)).toBeTruthy();
    expect(options("Mira")).toEqual([["AI will create", false]]);
  });
});
