import { describe, expect, it } from "vitest";
import type { WorkspaceProject } from "../api/models";
import {
  createLocalDraft,
  draftTitle,
  initialWorkspace,
  loadWorkspace,
  saveWorkspace,
  workspaceReducer,
  workspaceStorageKey,
  type WorkspaceState,
} from "./workspace";

function project(id: string, origin: "cloud" | "local", episodes: string[][] = [[]]) {
  return {
    id,
    origin,
    remoteId: origin === "cloud" ? Number(id.replace(/\D/g, "")) : undefined,
    title: id,
    logline: "",
    status: "draft",
    progress: 4,
    episodes: episodes.map((shots, index) => ({
      id: `${id}-e${index + 1}`,
      title: `#${index + 1}`,
      steps: [{ id: "script", label: "Script", state: "idle", eyebrow: "01" }],
      shots: shots.map((shot) => ({ id: shot, title: shot })),
    })),
  } as unknown as WorkspaceProject;
}

function memoryStorage(initial?: string): Storage {
  const values = new Map<string, string>();
  if (initial !== undefined) values.set(workspaceStorageKey, initial);
  return {
    getItem: (key: string) => values.get(key) ?? null,
    setItem: (key: string, value: string) => void values.set(key, value),
    removeItem: (key: string) => void values.delete(key),
    clear: () => values.clear(),
    key: () => null,
    get length() {
      return values.size;
    },
  };
}

const draftA = project("local-1", "local", [["a1", "a2"], ["b1"]]);
const draftB = project("local-2", "local", [["c1"]]);

describe("draftTitle", () => {
  it.each([
    [
      "A runaway bride hides in a lighthouse during the storm of the century. Then she ...",
      "A runaway bride hides in a…",
    ],
    ["abcdefghijklmnopqrstuvwxyzabcdefghijklmn", "abcdefghijklmnopqrstuvwxyzabcdefgh…"],
    [".starts with a stop", "Untitled story"],
    ["   ", "Untitled story"],
    ["雨夜里她回到了旧车站。然后发生了什么", "雨夜里她回到了旧车站"],
    ["她回来了！真的吗", "她回来了"],
    ["Short idea? More", "Short idea"],
    // 40 emoji: cut by code points, never inside a surrogate pair.
    ["🎬".repeat(40), `${"🎬".repeat(34)}…`],
  ])("%s", (idea, title) => {
    expect(draftTitle(idea.trim())).toBe(title);
  });

  it("builds a whole local draft", () => {
    const draft = createLocalDraft(
      { idea: "  A quiet heist.  ", format: "Series", aspectRatio: "9:16", artStyle: "anime" },
      1700,
    );
    expect(draft).toMatchObject({
      id: "local-1700",
      origin: "local",
      title: "A quiet heist",
      logline: "A quiet heist.",
      status: "draft",
      progress: 4,
      cover: "noir",
      updatedAtMs: 1700,
    });
    expect(draft.episodes[0].id).toBe("local-1700-episode-1");
    expect(draft.episodes[0].steps.map((step) => `${step.id}:${step.state}`)).toEqual([
      "script:needs_user",
      "image:idle",
      "video:idle",
      "cut:idle",
    ]);
  });
});

describe("loadWorkspace", () => {
  const stored = (value: object) => memoryStorage(JSON.stringify(value));

  it.each([
    ["nothing stored", memoryStorage()],
    ["invalid JSON", memoryStorage("{not json")],
    ["projects not a list", stored({ projects: {} })],
    ["a JSON null", memoryStorage("null")],
  ])("starts fresh with %s", (_, storage) => {
    expect(loadWorkspace(storage)).toEqual(initialWorkspace);
  });

  it("starts fresh when storage cannot be read", () => {
    const storage = memoryStorage();
    storage.getItem = () => {
      throw new Error("denied");
    };
    expect(loadWorkspace(storage)).toEqual(initialWorkspace);
  });

  it("drops a malformed or foreign draft alone and keeps the others", () => {
    const state = loadWorkspace(
      stored({
        projects: [
          draftA,
          { id: "local-9", title: "broken", episodes: [{ id: "x" }] },
          { ...draftB, id: "demo-1" },
          { ...draftB, id: "local-3", origin: "sample" },
          42,
          draftB,
        ],
        selectedProjectId: "local-2",
      }),
    );
    expect(state.projects.map((item) => item.id)).toEqual(["local-1", "local-2"]);
    expect(state.selectedProjectId).toBe("local-2");
    expect(state.selectedEpisodeId).toBe("local-2-e1");
    expect(state.selectedShotId).toBe("c1");
  });

  it.each([
    [{ view: "exports" }, { view: "projects", worksTypeFilter: "clip" }],
    [
      { view: "cast", worksTypeFilter: "drama" },
      { view: "cast", worksTypeFilter: "drama" },
    ],
    [
      { view: "settings", worksTypeFilter: "other" },
      { view: "studio", worksTypeFilter: "all" },
    ],
    [{ inspectorOpen: false }, { inspectorOpen: false }],
    [{ inspectorOpen: "no" }, { inspectorOpen: true }],
  ])("repairs %j", (fields, expected) => {
    expect(loadWorkspace(stored({ projects: [], ...fields }))).toMatchObject(expected);
  });

  it.each([
    ["a shot of another episode", "local-1", "local-1-e1", "b1", "local-1-e1", "a1"],
    ["a vanished project", "local-7", "x", "y", "local-1-e1", "a1"],
    ["a kept selection", "local-1", "local-1-e2", "b1", "local-1-e2", "b1"],
  ])("repairs %s", (_, projectId, episodeId, shotId, wantEpisode, wantShot) => {
    const state = loadWorkspace(
      stored({
        projects: [draftA],
        selectedProjectId: projectId,
        selectedEpisodeId: episodeId,
        selectedShotId: shotId,
      }),
    );
    expect([state.selectedProjectId, state.selectedEpisodeId, state.selectedShotId]).toEqual([
      "local-1",
      wantEpisode,
      wantShot,
    ]);
  });
});

describe("saveWorkspace", () => {
  it.each([
    [[project("cloud-5", "cloud", [["s"]]), draftB], "local-2"],
    [[project("cloud-5", "cloud", [["s"]])], ""],
  ])("stores only drafts and never a cloud selection", (projects, selected) => {
    const storage = memoryStorage();
    saveWorkspace(storage, {
      ...initialWorkspace,
      projects,
      selectedProjectId: "cloud-5",
      selectedEpisodeId: "cloud-5-e1",
      selectedShotId: "s",
    });
    const saved = JSON.parse(storage.getItem(workspaceStorageKey)!);
    expect(saved.projects.map((item: WorkspaceProject) => item.id)).toEqual(
      projects.filter((item) => item.origin === "local").map((item) => item.id),
    );
    expect(saved.selectedProjectId).toBe(selected);
    expect(loadWorkspace(storage).selectedProjectId).toBe(selected);
  });
});

describe("workspaceReducer", () => {
  const base: WorkspaceState = {
    ...initialWorkspace,
    projects: [draftA, draftB],
    selectedProjectId: "local-1",
    selectedEpisodeId: "local-1-e1",
    selectedShotId: "a1",
  };

  it("selects projects, episodes and shots only where they exist", () => {
    expect(workspaceReducer(base, { type: "select-project", projectId: "nope" })).toBe(base);
    expect(
      workspaceReducer({ ...base, view: "cast" }, { type: "select-project", projectId: "local-2" }),
    ).toMatchObject({ view: "studio", selectedEpisodeId: "local-2-e1", selectedShotId: "c1" });
    expect(workspaceReducer(base, { type: "select-episode", episodeId: "local-2-e1" })).toBe(base);
    expect(
      workspaceReducer(base, { type: "select-episode", episodeId: "local-1-e2" }),
    ).toMatchObject({ selectedEpisodeId: "local-1-e2", selectedShotId: "b1" });
  });

  it.each([
    [true, null, true],
    [false, null, false],
    [false, "a2", true],
  ])("select-shot with inspector %s and shot %s opens it: %s", (open, shotId, expected) => {
    const next = workspaceReducer(
      { ...base, inspectorOpen: open },
      { type: "select-shot", shotId },
    );
    expect(next.inspectorOpen).toBe(expected);
    expect(next.selectedShotId).toBe(shotId);
  });

  it("upserts a new project in front and selects it; replaces a known one in place", () => {
    const fresh = project("cloud-8", "cloud", [["z"]]);
    const inserted = workspaceReducer(base, { type: "upsert-project", project: fresh });
    expect(inserted.projects.map((item) => item.id)).toEqual(["cloud-8", "local-1", "local-2"]);
    expect(inserted.selectedProjectId).toBe("cloud-8");
    expect(inserted.selectedShotId).toBe("z");
    const renamed = { ...draftB, title: "renamed" } as WorkspaceProject;
    const replaced = workspaceReducer(base, { type: "upsert-project", project: renamed });
    expect(replaced.projects[1].title).toBe("renamed");
    expect(replaced.selectedProjectId).toBe("local-1");
  });

  it("keeps the state when an upsert or a sync changes nothing, and unchanged parts otherwise", () => {
    const copy = () => project("local-1", "local", [["a1", "a2"], ["b1"]]);
    expect(workspaceReducer(base, { type: "upsert-project", project: copy() })).toBe(base);
    const cloud = workspaceReducer(base, {
      type: "sync-cloud-projects",
      projects: [project("cloud-5", "cloud")],
    });
    const again = [project("cloud-5", "cloud")];
    expect(workspaceReducer(cloud, { type: "sync-cloud-projects", projects: again })).toBe(cloud);

    const retitled = copy();
    retitled.episodes[1].shots[0].title = "b1 again";
    const next = workspaceReducer(base, { type: "upsert-project", project: retitled });
    expect(next.projects[0].episodes[1].shots[0].title).toBe("b1 again");
    expect(next.projects[0].episodes[0]).toBe(base.projects[0].episodes[0]);
    expect(next.projects[1]).toBe(base.projects[1]);
  });

  it("syncs cloud projects: merges detail-read ones, replaces list-only ones, keeps drafts", () => {
    const detailed = {
      ...project("cloud-1", "cloud", [["d1"]]),
      characters: [],
      progress: 58,
      coverUrl: "https://cos.test/old.jpg",
    } as WorkspaceProject;
    const listOnly = project("cloud-2", "cloud");
    const state = { ...base, projects: [detailed, listOnly, draftA], selectedProjectId: "cloud-1" };
    const fromList1 = { ...project("cloud-1", "cloud"), title: "new title", progress: 12 };
    const fromList2 = { ...project("cloud-2", "cloud"), title: "list two" };
    const next = workspaceReducer(state, {
      type: "sync-cloud-projects",
      projects: [fromList2 as WorkspaceProject, fromList1 as WorkspaceProject],
    });
    expect(next.projects.map((item) => item.id)).toEqual(["cloud-2", "cloud-1", "local-1"]);
    expect(next.projects[1]).toMatchObject({
      title: "new title",
      progress: 58,
      characters: [],
      coverUrl: "https://cos.test/old.jpg",
    });
    expect(next.projects[1].episodes[0].shots[0].id).toBe("d1");
    expect(next.projects[0]).toEqual(fromList2);
    expect(next.selectedProjectId).toBe("cloud-1");
    const signedOut = workspaceReducer(next, { type: "sync-cloud-projects", projects: [] });
    expect(signedOut.projects.map((item) => item.id)).toEqual(["local-1"]);
    expect(signedOut.selectedProjectId).toBe("local-1");
  });

  it("holds the details of the selected project and the one before only", () => {
    const detailed = (n: number) =>
      ({
        ...project(`cloud-${n}`, "cloud", [[`s${n}`], [`t${n}`]]),
        remoteStatus: "completed",
        characters: [],
        scriptPayable: 24,
      }) as WorkspaceProject;
    // Each project opened in turn, its detail read while it is selected.
    let state: WorkspaceState = {
      ...base,
      projects: [1, 2, 3, 4].map((n) => project(`cloud-${n}`, "cloud")).concat(draftA),
    };
    for (const n of [1, 2, 3, 4]) {
      state = workspaceReducer(state, { type: "select-project", projectId: `cloud-${n}` });
      state = workspaceReducer(state, { type: "upsert-project", project: detailed(n) });
    }
    const held = (next: WorkspaceState) =>
      next.projects.filter((item) => item.characters !== undefined).map((item) => item.id);
    expect(held(state)).toEqual(["cloud-3", "cloud-4"]);
    expect(state.projects[0]).not.toHaveProperty("scriptPayable");
    expect(state.projects[0].episodes.map((episode) => [episode.id, episode.shots.length])).toEqual(
      [
        ["cloud-1-episode-1", 0],
        ["cloud-1-episode-2", 0],
      ],
    );
    expect(state.projects[4]).toBe(draftA);

    const back = workspaceReducer(state, { type: "select-project", projectId: "cloud-3" });
    expect(held(back)).toEqual(["cloud-3", "cloud-4"]);
    expect(back.selectedShotId).toBe("s3");

    const fromList = { ...project("cloud-1", "cloud"), title: "from the list" } as WorkspaceProject;
    const synced = workspaceReducer(back, { type: "sync-cloud-projects", projects: [fromList] });
    expect(synced.projects[0]).toEqual(fromList);
  });

  it("creates a project in front, in the studio, without a shot", () => {
    const draft = project("local-5", "local", [["q"]]);
    const next = workspaceReducer(
      { ...base, view: "cast" },
      { type: "create-project", project: draft },
    );
    expect(next).toMatchObject({
      view: "studio",
      selectedProjectId: "local-5",
      selectedEpisodeId: "local-5-e1",
      selectedShotId: null,
    });
    expect(next.projects[0]).toBe(draft);
  });
});
