import { act, cleanup, fireEvent, render, screen, waitFor } from "@testing-library/react";
import { afterEach, beforeAll, describe, expect, it, vi } from "vitest";
import type { WorkspaceProject } from "../../api/models";
import type { ClipTask, ClipTaskStatus } from "../../api/types";
import { installFakeShell, type FakeShell } from "../../bridge/fakeShell";
import { initLocalization } from "../../i18n";
import { type CollectionLibraryProps, type ShellHost, type WorksTypeFilter } from "../../ui";
import WorksLibrary from "./WorksLibrary";
import { HostProvider } from "../../ui/testing";

type Reply = { status: number; body: unknown };
type Route = (method: string, path: string) => Reply | unknown;

const ok = (data: unknown): Reply => ({ status: 200, body: { error: 0, data } });
const refused = (status: number): Reply => ({ status, body: { error: status, message: "no" } });

const clip = (id: number, status: ClipTaskStatus, prompt = `Clip number ${id} walks home.`) =>
  ({
    id,
    type: "image_to_video",
    status,
    prompt,
    resultUrl: status === 2 ? `https://media.sorvanta.test/clip-${id}.webm` : null,
    createdAt: new Date(Date.UTC(2026, 11, 1, 0, id)).toISOString(),
  }) as ClipTask;

const historyPage = (list: ClipTask[], page: number, total = list.length, limit = 50) =>
  ok({
    list,
    pagination: { total, page, limit, totalPages: Math.ceil(total / limit) },
  });

let shell: FakeShell;

/** A fake service: `route` answers each request; unknown paths answer an empty history. */
function serve(route: Route, saved: string | null = "/home/mira/file.mp4") {
  shell = installFakeShell((command, args) => {
    if (command === "save_remote_file") return saved && { bytes: 10, path: saved };
    const { method, path } = args as { method: string; path: string };
    const answer = route(method, path);
    if (answer === undefined) {
      if (path.startsWith("v1/tobrel/history")) return historyPage([], 1);
      if (path === "v1/tobrel/drama/recently-deleted") return ok({ list: [] });
      if (path === "v1/tobrel/collections") return ok({ collections: [] });
      return refused(404);
    }
    return answer;
  });
}

const asked = (prefix: string, method = "GET") =>
  shell.calls.filter(
    (call) =>
      call.command === "api_request" &&
      call.args?.method === method &&
      String(call.args?.path).startsWith(prefix),
  ).length;

function show(
  change: Partial<ShellHost> & { filter?: WorksTypeFilter; projects?: WorkspaceProject[] } = {},
) {
  const { filter = "all", projects = [], ...rest } = change;
  const host = {
    connected: true,
    sessionGeneration: 1,
    prices: null,
    selection: { worksFilter: filter, projects, selectProject: vi.fn() },
    quickClipHistoryTask: null,
    onError: vi.fn(),
    onQuickClipUpdated: vi.fn(),
    onQuickClipRemoved: vi.fn(),
    selectView: vi.fn(),
    openDialog: vi.fn(),
    syncCloudProjects: vi.fn(async () => undefined),
    ...rest,
  } as unknown as ShellHost;
  const view = render(
    <HostProvider host={host}>
      <WorksLibrary />
    </HostProvider>,
  );
  return { host, view };
}

const advance = (ms: number) =>
  act(async () => {
    await vi.advanceTimersByTimeAsync(ms);
  });

beforeAll(async () => {
  await initLocalization();
});

afterEach(() => {
  cleanup();
  shell?.remove();
  vi.useRealTimers();
});

describe("clip history checks", () => {
  it("looks again every 6 s while a clip is running and stops once it is done", async () => {
    vi.useFakeTimers({ shouldAdvanceTime: true });
    let reads = 0;
    serve((_, path) => {
      if (!path.startsWith("v1/tobrel/history")) return undefined;
      reads += 1;
      return historyPage([clip(1, reads < 3 ? 1 : 2)], 1);
    });
    show();
    await screen.findByText("Generating…");
    await advance(6000);
    expect(reads).toBe(2);
    await advance(6000);
    await screen.findByText("Completed");
    await advance(30_000);
    expect(reads).toBe(3);
  });

  it("stops looking when the view closes", async () => {
    vi.useFakeTimers({ shouldAdvanceTime: true });
    serve((_, path) =>
      path.startsWith("v1/tobrel/history") ? historyPage([clip(1, 0)], 1) : undefined,
    );
    const { view } = show();
    await screen.findByText("Generating…");
    await advance(6000);
    expect(asked("v1/tobrel/history")).toBe(2);
    view.unmount();
    await advance(30_000);
    expect(asked("v1/tobrel/history")).toBe(2);
  });

  it("a refresh starts a new run whose check replaces the old one", async () => {
    vi.useFakeTimers({ shouldAdvanceTime: true });
    serve((_, path) =>
      path.startsWith("v1/tobrel/history") ? historyPage([clip(1, 1)], 1) : undefined,
    );
    show();
    await screen.findByText("Generating…");
    await advance(3000);
    fireEvent.click(screen.getByRole("button", { name: "Refresh" }));
    await advance(0);
    expect(asked("v1/tobrel/history")).toBe(2);
    await advance(3500);
    expect(asked("v1/tobrel/history")).toBe(2);
    await advance(3000);
    expect(asked("v1/tobrel/history")).toBe(3);
  });

  it("never looks again when nothing is being made", async () => {
    vi.useFakeTimers({ shouldAdvanceTime: true });
    serve((_, path) =>
      path.startsWith("v1/tobrel/history") ? historyPage([clip(1, 2)], 1) : undefined,
    );
    show();
    await screen.findByText("Completed");
    await advance(30_000);
    expect(asked("v1/tobrel/history")).toBe(1);
  });
});

describe("signed out and failed reads", () => {
  it("signed out: no clip is read, the clip count is a dash and the sign-in panel opens the account", async () => {
    serve(() => undefined);
    const { host } = show({ connected: false, filter: "clip" });
    fireEvent.click(await screen.findByRole("button", { name: "Account and settings" }));
    expect(host.openDialog).toHaveBeenCalledWith("connection");
    expect(screen.getByRole("button", { name: /^Quick clips/ }).textContent).toContain("—");
    expect(screen.queryByText("Your next story starts here")).toBeNull();
    expect(screen.queryByRole("button", { name: "Refresh" })).toBeNull();
    expect(shell.calls.filter((call) => call.command === "api_request")).toEqual([]);
  });

  it("a failed check keeps the clips shown and says so", async () => {
    vi.useFakeTimers({ shouldAdvanceTime: true });
    let reads = 0;
    serve((_, path) => {
      if (!path.startsWith("v1/tobrel/history")) return undefined;
      reads += 1;
      return reads === 1 ? historyPage([clip(1, 1)], 1) : refused(503);
    });
    const { host } = show();
    await screen.findByText("Clip number 1 walks home.");
    await advance(6000);
    await screen.findByText(
      "Quick Clip history could not be loaded. Try again to check your tasks.",
    );
    expect(screen.getByText("Clip number 1 walks home.")).toBeTruthy();
    expect(host.onError).toHaveBeenCalled();
    // Tried again by itself: from the second failure in a row it says it is reconnecting.
    await advance(3000);
    await screen.findByText("Connection lost. Reconnecting…");
  });
});

describe("the followed clip", () => {
  it.each([
    { status: 404, reads: 1 },
    { status: 403, reads: 1 },
    { status: 429, reads: 2 },
    { status: 503, reads: 2 },
  ])(
    "a task read refused with $status is asked $reads time(s) in 6 s",
    async ({ status, reads }) => {
      vi.useFakeTimers({ shouldAdvanceTime: true });
      serve((_, path) => (path === "v1/tobrel/task/9" ? refused(status) : undefined));
      const { host } = show({ quickClipHistoryTask: clip(9, 1, "A cat chef flips a pancake.") });
      await screen.findByText("This task could not be refreshed. Its last known status is shown.");
      await advance(6100);
      expect(asked("v1/tobrel/task/9")).toBe(reads);
      // The last known status stays on the card.
      expect(screen.getByText("A cat chef flips a pancake.")).toBeTruthy();
      expect(screen.getByText("Generating…")).toBeTruthy();
      expect(host.onError).toHaveBeenCalled();
    },
  );

  it("a task that no longer exists keeps no check running at all", async () => {
    vi.useFakeTimers({ shouldAdvanceTime: true });
    serve((_, path) => (path === "v1/tobrel/task/9" ? refused(404) : undefined));
    show({ quickClipHistoryTask: clip(9, 1) });
    await screen.findByText("This task could not be refreshed. Its last known status is shown.");
    await advance(60_000);
    expect(asked("v1/tobrel/task/9")).toBe(1);
    expect(asked("v1/tobrel/history")).toBe(1);
  });

  it("is followed until done and reported to the host", async () => {
    vi.useFakeTimers({ shouldAdvanceTime: true });
    let reads = 0;
    serve((_, path) => {
      if (path !== "v1/tobrel/task/9") return undefined;
      reads += 1;
      return ok(clip(9, reads < 2 ? 1 : 2));
    });
    const { host } = show({ quickClipHistoryTask: clip(9, 0) });
    await advance(6000);
    await screen.findByText("Completed");
    await advance(30_000);
    expect(reads).toBe(2);
    expect(host.onQuickClipUpdated).toHaveBeenLastCalledWith(
      expect.objectContaining({ id: 9, status: 2 }),
    );
  });
});

describe("pages", () => {
  it("counts with + until the last of 120 clips is loaded", async () => {
    const all = Array.from({ length: 120 }, (_, i) => clip(i + 1, 2));
    serve((_, path) => {
      const page = /page=(\d+)/.exec(path);
      if (!page || !path.startsWith("v1/tobrel/history")) return undefined;
      const n = Number(page[1]);
      return historyPage(all.slice((n - 1) * 50, n * 50), n, 120);
    });
    show();
    // Role queries are slow over 120 cards: the chips and the button are found by their text.
    const allCount = () => document.querySelector(".works-type-row .chip-meta")?.textContent;
    await waitFor(() => expect(allCount()).toBe("50+"));
    fireEvent.click(screen.getByText("Load older records"));
    await waitFor(() => expect(allCount()).toBe("100+"));
    fireEvent.click(screen.getByText("Load older records"));
    await waitFor(() => expect(allCount()).toBe("120"));
    expect(screen.queryByText("Load older records")).toBeNull();
  }, 60_000);
});

describe("deleting a clip", () => {
  it("asks first, then the clip never comes back, even when a page lists it again", async () => {
    serve((method, path) => {
      if (path.startsWith("v1/tobrel/history")) return historyPage([clip(1, 2), clip(2, 2)], 1);
      if (method === "DELETE" && path === "v1/tobrel/task/2") return ok(null);
      return undefined;
    });
    const { host } = show();
    fireEvent.click(
      await screen.findByRole("button", { name: "Delete · Clip number 2 walks home." }),
    );
    await screen.findByRole("dialog", { name: "Remove “Clip number 2 walks home.”?" });
    expect(asked("v1/tobrel/task/2", "DELETE")).toBe(0);
    fireEvent.click(screen.getByRole("button", { name: "Delete" }));
    await screen.findByText("Removed");
    expect(screen.queryByText("Clip number 2 walks home.")).toBeNull();
    expect(host.onQuickClipRemoved).toHaveBeenCalledWith(2);
    fireEvent.click(screen.getByRole("button", { name: "Refresh" }));
    await waitFor(() => expect(asked("v1/tobrel/history")).toBe(2));
    await screen.findByText("Clip number 1 walks home.");
    expect(screen.queryByText("Clip number 2 walks home.")).toBeNull();
  });
});

describe("exports", () => {
  const nightShift: WorkspaceProject = {
    id: "cloud-5",
    remoteId: 5,
    origin: "cloud",
    title: "Night Shift",
    logline: "",
    status: "finished",
    format: "Series",
    aspectRatio: "9:16",
    updatedAtMs: 1,
    progress: 100,
    cover: "noir",
    coverUrl: "https://cos.test/cover.jpg",
    episodes: [],
  };
  const detail = ok({
    project: { id: 5, title: "Night Shift", status: "completed" },
    episodes: [
      { id: 71, episodeNo: 1, status: "done", assembledVideoUrl: "https://cos.test/e1.mp4" },
      { id: 72, episodeNo: 2, status: "done", assembledVideoUrl: "" },
      { id: 77, episodeNo: 7, status: "done", assembledVideoUrl: " https://cos.test/e7.mp4 " },
    ],
    storyboards: [],
    characters: [],
  });

  it("lists the script and the assembled episodes, and saves an episode under its name", async () => {
    serve(
      (_, path) => (path === "v1/tobrel/drama/project/5" ? detail : undefined),
      "/home/mira/Night Shift-EP07.mp4",
    );
    show({ projects: [nightShift] });
    fireEvent.click(await screen.findByRole("button", { name: "Work actions · Night Shift" }));
    const items = await screen.findAllByRole("button", { name: /^Export/ });
    expect(items.map((item) => item.textContent)).toEqual([
      "Export script PDF",
      "Export video · Episode 1",
      "Export video · Episode 7",
    ]);
    fireEvent.click(items[2]);
    await screen.findByText("Saved “Night Shift-EP07.mp4” in /home/mira");
    const save = shell.calls.find((call) => call.command === "save_remote_file");
    expect(save?.args).toEqual({
      url: "https://cos.test/e7.mp4",
      suggestedName: "Night Shift-EP07",
      kind: "video",
    });
  });

  it("a script the service cannot hand out yet says so in words", async () => {
    serve((method, path) => {
      if (path === "v1/tobrel/drama/project/5") return detail;
      if (method === "POST" && path === "v1/tobrel/drama/project/5/export-pdf")
        return ok({ url: "" });
      return undefined;
    });
    const { host } = show({ projects: [nightShift] });
    fireEvent.click(await screen.findByRole("button", { name: "Work actions · Night Shift" }));
    fireEvent.click(await screen.findByRole("button", { name: "Export script PDF" }));
    await screen.findByText("This file is not ready yet. Refresh and try again.");
    expect(screen.queryByText(/SORVANTA_/)).toBeNull();
    expect(host.onError).toHaveBeenCalled();
  });
});

describe("dramas", () => {
  it("a delete asks first, then the bin and the projects are read again; restore brings it back", async () => {
    const project: WorkspaceProject = {
      id: "cloud-6",
      remoteId: 6,
      origin: "cloud",
      title: "Rain Check",
      logline: "",
      status: "review",
      format: "Short film",
      aspectRatio: "9:16",
      updatedAtMs: 1,
      progress: 40,
      cover: "noir",
      coverUrl: "https://cos.test/cover.jpg",
      episodes: [],
    };
    let bin: unknown[] = [];
    serve((method, path) => {
      if (method === "DELETE" && path === "v1/tobrel/drama/project/6") {
        bin = [{ id: 6, title: "Rain Check", daysLeft: 30 }];
        return ok(null);
      }
      if (method === "POST" && path === "v1/tobrel/drama/project/6/restore") {
        bin = [];
        return ok(null);
      }
      if (path === "v1/tobrel/drama/recently-deleted") return ok({ list: bin });
      return undefined;
    });
    const { host } = show({ projects: [project] });
    fireEvent.click(await screen.findByRole("button", { name: "Delete · Rain Check" }));
    await screen.findByRole("dialog", { name: "Move to Recently Deleted?" });
    fireEvent.click(screen.getByRole("button", { name: "Delete" }));
    await waitFor(() => expect(host.syncCloudProjects).toHaveBeenCalledTimes(1));
    fireEvent.click(screen.getByRole("button", { name: /Recently Deleted/ }));
    fireEvent.click(await screen.findByRole("button", { name: "Restore · Rain Check" }));
    await waitFor(() => expect(host.syncCloudProjects).toHaveBeenCalledTimes(2));
    await screen.findByText("Nothing here. Deleted dramas wait here for 30 days.");
  });
});

describe("the collections tab", () => {
  it("hands the works view's list to the host's collection library and reads it again on refresh", async () => {
    serve((_, path) =>
      path === "v1/tobrel/collections"
        ? ok({ collections: [{ id: 4, title: "Night Trains", count: 2 }] })
        : undefined,
    );
    const collectionLibrary = (props: CollectionLibraryProps) => {
      return <p>{props.collections?.map((collection) => collection.title).join(", ")}</p>;
    };
    show({ filter: "collections", collectionLibrary } as Partial<ShellHost>);
    await screen.findByText("Night Trains");
    expect(screen.getByRole("button", { name: /^Collections/ }).textContent).toContain("1");
    fireEvent.click(screen.getByRole("button", { name: "Refresh" }));
    await waitFor(() => expect(asked("v1/tobrel/collections")).toBe(2));
    expect(screen.queryByText("Your next story starts here")).toBeNull();
  });

  it("a failed refresh keeps the list shown and reports the failure", async () => {
    let failing = false;
    serve((_, path) =>
      path !== "v1/tobrel/collections"
        ? undefined
        : failing
          ? refused(503)
          : ok({ collections: [{ id: 4, title: "Night Trains", count: 2 }] }),
    );
    const collectionLibrary = (props: CollectionLibraryProps) => (
      <p>{props.collections?.map((collection) => collection.title).join(", ")}</p>
    );
    const { host } = show({ filter: "collections", collectionLibrary } as Partial<ShellHost>);
    await screen.findByText("Night Trains");
    failing = true;
    fireEvent.click(screen.getByRole("button", { name: "Refresh" }));
    await waitFor(() => expect(host.onError).toHaveBeenCalledOnce());
    expect(screen.getByText("Night Trains")).toBeTruthy();
  });
});
