import { act, cleanup, fireEvent, render, screen, waitFor, within } from "@testing-library/react";
import { Profiler } from "react";
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";
import { installFakeShell, type FakeShell } from "../bridge/fakeShell";
import { initLocalization } from "../i18n";
import { App } from "./App";

interface Deferred<T> {
  promise: Promise<T>;
  resolve: (value: T) => void;
}

function deferred<T>(): Deferred<T> {
  let resolve!: (value: T) => void;
  const promise = new Promise<T>((done) => (resolve = done));
  return { promise, resolve };
}

const ok = (data: unknown) => ({ status: 200, body: { error: 0, message: "ok", data } });
const expired = { status: 401, body: { error: 401, message: "Unauthorized" } };

const cloudProject = (id: number, title: string) => ({
  id,
  title,
  synopsis: `${title} synopsis`,
  status: "completed",
  episodeCount: 1,
  videoRatio: "9:16",
  updatedAt: "2026-12-01T09:00:00Z",
});

const listReply = (...titles: string[]) =>
  ok({
    list: titles.map((title, index) => cloudProject(index + 1, title)),
    pagination: { totalPages: 1, limit: 20 },
  });

const detailReply = (id: number, title: string) =>
  ok({
    project: cloudProject(id, title),
    episodes: [],
    storyboards: [],
    characters: [],
    progress: { percent: 100, generating: false },
  });

type Reply = unknown | Promise<unknown>;

interface Service {
  signedIn: boolean;
  projects: () => Reply;
  detail: (id: number) => Reply;
}

let shell: FakeShell;
let service: Service;

function callsOf(command: string, pathStart = "") {
  return shell.calls.filter(
    (call) => call.command === command && String(call.args?.path ?? "").startsWith(pathStart),
  );
}

function installService(overrides: Partial<Service> = {}) {
  service = {
    signedIn: false,
    projects: () => listReply(),
    detail: (id) => detailReply(id, `Project ${id}`),
    ...overrides,
  };
  shell = installFakeShell((command, args) => {
    switch (command) {
      case "app_info":
        return {
          appleAuthMode: "web",
          distributionChannel: "direct",
          name: "Sorvanta Studio",
          version: "1.0.14",
          platform: "linux",
        };
      case "has_access_token":
        return service.signedIn;
      case "clear_access_token":
        return null;
      case "auth_send_email_code":
        return ok({ sent: true });
      case "auth_login_email":
        return ok({ user: { id: 1 } });
      case "api_request": {
        const path = String(args?.path);
        if (path.startsWith("v1/tobrel/drama/projects")) return service.projects();
        if (path.startsWith("v1/tobrel/drama/project/"))
          return service.detail(Number(path.split("/").pop()));
        if (path.startsWith("v1/tobrel/quality-tiers")) return ok({ tiers: [], actions: {} });
        if (path.startsWith("v1/tobrel/drama/styles")) return ok({ active: [] });
        if (path.startsWith("v1/users/get_user_info")) return ok({ nick_name: "Mira" });
        return { status: 404, body: { error: 404, message: "no route" } };
      }
      default:
        throw `unexpected command ${command}`;
    }
  });
}

beforeAll(async () => {
  await initLocalization();
});

beforeEach(() => {
  localStorage.clear();
});

afterEach(() => {
  cleanup();
  shell?.remove();
  vi.restoreAllMocks();
});

const rail = () => screen.getByRole("list", { name: "Dramas" });

async function signInWithEmailCode() {
  fireEvent.click(screen.getByRole("button", { name: /Email/ }));
  fireEvent.change(screen.getByPlaceholderText("you@example.com"), {
    target: { value: "mira@sorvanta.test" },
  });
  fireEvent.change(screen.getByPlaceholderText("Enter code"), { target: { value: "123456" } });
  await act(async () => {
    fireEvent.click(screen.getByRole("button", { name: "Continue" }));
  });
}

describe("App session guard", () => {
  it("drops a list answer begun before a sign-out and sign-in and applies the new one", async () => {
    const lists = [deferred<unknown>(), deferred<unknown>()];
    let served = 0;
    installService({
      signedIn: true,
      projects: () => lists[served++].promise,
      detail: (id) => detailReply(id, "New Session Project"),
    });
    render(<App />);
    await waitFor(() => expect(callsOf("api_request", "v1/tobrel/drama/projects")).toHaveLength(1));

    fireEvent.click(screen.getByRole("button", { name: "Account and settings" }));
    fireEvent.click(await screen.findByRole("tab", { name: "Settings" }));
    await act(async () => {
      fireEvent.click(await screen.findByRole("button", { name: "Sign out" }));
    });
    expect(callsOf("clear_access_token")).toHaveLength(1);
    await screen.findByText("Signed out. Local drafts are still available.");

    await signInWithEmailCode();
    await waitFor(() => expect(callsOf("api_request", "v1/tobrel/drama/projects")).toHaveLength(2));

    await act(async () => {
      lists[0].resolve(listReply("Old Session Project"));
      lists[1].resolve(listReply("New Session Project"));
    });
    await within(rail()).findByText("New Session Project");
    expect(within(rail()).queryByText("Old Session Project")).toBeNull();
  });

  it("signs out once when two requests of the session answer 401", async () => {
    const refreshedList = deferred<unknown>();
    const details: Deferred<unknown>[] = [];
    let listCalls = 0;
    installService({
      signedIn: true,
      projects: () => (listCalls++ === 0 ? listReply("Harbor Lights") : refreshedList.promise),
      detail: () => {
        const reply = deferred<unknown>();
        details.push(reply);
        return reply.promise;
      },
    });
    render(<App />);
    await within(rail()).findByText("Harbor Lights");
    await waitFor(() => expect(details).toHaveLength(1));

    act(() => {
      window.dispatchEvent(new Event("focus"));
    });
    await waitFor(() => expect(details).toHaveLength(2));
    await act(async () => {
      details[1].resolve(expired);
      refreshedList.resolve(expired);
      details[0].resolve(expired);
    });

    await screen.findByRole("dialog", { name: "Account and settings" });
    expect(callsOf("clear_access_token")).toHaveLength(1);
    expect(within(rail()).queryByText("Harbor Lights")).toBeNull();
  });
});

describe("App detail reads", () => {
  it("drops a detail answer when the selection moved on while it was read", async () => {
    const firstRead = deferred<unknown>();
    installService({
      signedIn: true,
      projects: () => listReply("Harbor Lights", "Paper Moon"),
      detail: (id) => (id === 1 ? firstRead.promise : detailReply(2, "Paper Moon")),
    });
    render(<App />);
    await within(rail()).findByText("Paper Moon");
    await waitFor(() =>
      expect(callsOf("api_request", "v1/tobrel/drama/project/1")).toHaveLength(1),
    );
    fireEvent.click(within(rail()).getByText("Paper Moon"));
    await waitFor(() =>
      expect(callsOf("api_request", "v1/tobrel/drama/project/2")).not.toHaveLength(0),
    );
    await act(async () => firstRead.resolve(detailReply(1, "Stale Harbor Lights")));
    expect(within(rail()).queryByText("Stale Harbor Lights")).toBeNull();
    expect(within(rail()).getByText("Harbor Lights")).toBeTruthy();
  });
});

describe("App detail read count", () => {
  const episode = (id: number, episodeNo: number, title: string) => ({
    id,
    episodeNo,
    title,
    status: "done",
    step: 1,
    stepState: "done",
  });

  // With a cover in the list entry, the rail reads no detail for it: every read is the workbench's.
  const coverUrl = "https://cos.test/harbor.jpg";

  it("reads an opened project's detail once, and again when another episode is chosen", async () => {
    installService({
      signedIn: true,
      projects: () =>
        ok({
          list: [{ ...cloudProject(1, "Harbor Lights"), episodeCount: 2, coverUrl }],
          pagination: { totalPages: 1, limit: 20 },
        }),
      detail: (id) =>
        ok({
          project: { ...cloudProject(id, "Harbor Lights"), episodeCount: 2, coverUrl },
          episodes: [episode(71, 1, "First night"), episode(72, 2, "Second night")],
          storyboards: [],
          characters: [],
          progress: { percent: 100, generating: false },
        }),
    });
    render(<App />);
    await screen.findByText("Second night");
    await act(() => new Promise((resolve) => setTimeout(resolve, 50)));
    expect(callsOf("api_request", "v1/tobrel/drama/project/1")).toHaveLength(1);
    fireEvent.click(screen.getByText("Second night"));
    await waitFor(() =>
      expect(callsOf("api_request", "v1/tobrel/drama/project/1")).toHaveLength(2),
    );
  });
});

describe("App main area", () => {
  it.each([
    ["completed", false],
    ["outline_ready", true],
    ["outline_generating", true],
    ["failed", true],
  ])(
    "a studio project without episodes and status %s shows its screen: %s",
    async (status, showsProject) => {
      installService({
        signedIn: true,
        projects: () => listReply("Harbor Lights"),
        detail: (id) =>
          ok({
            project: { ...cloudProject(id, "Harbor Lights Detail"), status },
            episodes: [],
            storyboards: [],
            characters: [],
            progress: { percent: 10, generating: false },
          }),
      });
      const { container } = render(<App />);
      await within(rail()).findByText("Harbor Lights Detail");
      await waitFor(() =>
        expect(container.querySelectorAll("main.outline-review")).toHaveLength(
          showsProject ? 1 : 0,
        ),
      );
      expect(
        screen.queryAllByRole("heading", { level: 1, name: "Choose how to shoot" }),
      ).toHaveLength(showsProject ? 0 : 1);
    },
  );
});

describe("App focus refresh", () => {
  it.each([
    [1000, 1],
    [2000, 2],
  ])("focus and visibility events %i ms apart cause %i refresh(es)", async (gap, refreshes) => {
    installService({ signedIn: true });
    let now = 1_000_000;
    vi.spyOn(Date, "now").mockImplementation(() => now);
    render(<App />);
    await waitFor(() => expect(callsOf("api_request", "v1/tobrel/drama/projects")).toHaveLength(1));
    await screen.findByText(/cloud productions found: 0/);

    act(() => {
      window.dispatchEvent(new Event("focus"));
    });
    await waitFor(() => expect(callsOf("api_request", "v1/tobrel/drama/projects")).toHaveLength(2));
    await act(async () => undefined);
    now += gap;
    await act(async () => {
      document.dispatchEvent(new Event("visibilitychange"));
    });
    await act(async () => undefined);
    expect(callsOf("api_request", "v1/tobrel/drama/projects")).toHaveLength(1 + refreshes);
  });
});

describe("App layers and restart", () => {
  it("opens the palette with Ctrl+K, never under a work dialog, and blocks restarts only for work", async () => {
    installService();
    let prepare: (() => boolean) | undefined;
    render(<App onPrepareForRestart={(fn) => (prepare = fn)} />);
    await waitFor(() => expect(callsOf("has_access_token")).toHaveLength(1));

    fireEvent.keyDown(window, { key: "k", ctrlKey: true });
    expect(screen.getByRole("dialog", { name: "Command palette" })).toBeTruthy();
    expect(prepare?.()).toBe(true);
    fireEvent.keyDown(window, { key: "K", ctrlKey: true, shiftKey: true });
    expect(screen.queryByRole("dialog", { name: "Command palette" })).toBeNull();

    fireEvent.click(screen.getByRole("button", { name: "Account and settings" }));
    fireEvent.keyDown(window, { key: "k", ctrlKey: true });
    expect(screen.queryByRole("dialog", { name: "Command palette" })).toBeNull();
    fireEvent.click(screen.getByRole("button", { name: "Not now" }));

    fireEvent.keyDown(window, { key: "n", ctrlKey: true });
    fireEvent.keyDown(window, { key: "k", ctrlKey: true });
    expect(screen.queryByRole("dialog", { name: "Command palette" })).toBeNull();
    const chooser = screen.getByRole("dialog", { name: "Choose how to shoot" });
    fireEvent.click(within(chooser).getByRole("button", { name: /Director mode/ }));
    expect(screen.getByRole("dialog", { name: "Director mode" })).toBeTruthy();
    fireEvent.keyDown(window, { key: "k", ctrlKey: true });
    expect(screen.queryByRole("dialog", { name: "Command palette" })).toBeNull();
    expect(prepare?.()).toBe(false);
  });

  it("starts a dialog afresh at each opening; the connection sheet keeps the e-mail typed", async () => {
    installService();
    render(<App />);
    await waitFor(() => expect(callsOf("has_access_token")).toHaveLength(1));
    const palette = () => screen.getByRole("dialog", { name: "Command palette" });
    fireEvent.keyDown(window, { key: "k", ctrlKey: true });
    fireEvent.change(within(palette()).getByRole("textbox"), { target: { value: "rain" } });
    fireEvent.keyDown(window, { key: "k", ctrlKey: true });
    fireEvent.keyDown(window, { key: "k", ctrlKey: true });
    expect(within(palette()).getByRole("textbox")).toHaveProperty("value", "");
    fireEvent.keyDown(window, { key: "k", ctrlKey: true });

    const openSheet = () => {
      fireEvent.click(screen.getByRole("button", { name: "Account and settings" }));
      const email = [...document.querySelectorAll(".account-auth-method-option")].find((option) =>
        option.textContent?.includes("Email"),
      );
      fireEvent.click(email!);
      return document.querySelector<HTMLInputElement>('input[type="email"]')!;
    };
    fireEvent.change(openSheet(), { target: { value: "ada@sorvanta.test" } });
    fireEvent.click(screen.getByRole("button", { name: "Not now" }));
    expect(openSheet().value).toBe("ada@sorvanta.test");
  });

  it("opens the sign-in sheet instead of the quick clip while signed out", async () => {
    installService();
    render(<App />);
    await waitFor(() => expect(callsOf("has_access_token")).toHaveLength(1));
    fireEvent.click(screen.getByRole("button", { name: /Shoot one clip/ }));
    expect(screen.getByRole("dialog", { name: "Account and settings" })).toBeTruthy();
  });

  it("marks the root with the platform once the application answers", async () => {
    installService();
    render(<App />);
    await waitFor(() => expect(document.documentElement.dataset.platform).toBe("linux"));
  });
});

describe("App polls that change nothing", () => {
  const board = (id: number, scene: string) => ({
    id,
    episodeId: 71,
    boardNo: id,
    scene,
    imageStatus: id === 1 ? "pending" : "done",
    imageUrl: id === 1 ? undefined : `https://cos.test/${id}.jpg`,
  });
  const generatingDetail = (scene: string) =>
    ok({
      project: cloudProject(1, "Harbor Lights"),
      episodes: [{ id: 71, episodeNo: 1, title: "First night", status: "done" }],
      storyboards: [board(1, "Dock at dawn"), board(2, scene), board(3, "Lighthouse")],
      characters: [],
      progress: { percent: 40, generating: true },
    });

  afterEach(() => {
    vi.useRealTimers();
  });

  it("commits nothing for a poll answer equal to what is shown, and shows one that differs", async () => {
    vi.useFakeTimers({ toFake: ["setTimeout", "clearTimeout"], shouldAdvanceTime: true });
    let scene = "Harbor at night";
    installService({
      signedIn: true,
      projects: () => listReply("Harbor Lights"),
      detail: () => generatingDetail(scene),
    });
    let commits = 0;
    render(
      <Profiler id="page" onRender={() => (commits += 1)}>
        <App />
      </Profiler>,
    );
    await screen.findByRole("button", { name: /Harbor at night/ });
    const reads = () => callsOf("api_request", "v1/tobrel/drama/project/1").length;
    // The clock also follows real time, so a slow machine may fit a poll of its own in a step.
    const poll = async () => {
      const before = reads();
      await act(() => vi.advanceTimersByTimeAsync(4000));
      await waitFor(() => expect(reads()).toBeGreaterThan(before));
      await act(() => vi.advanceTimersByTimeAsync(50));
    };
    await poll();

    commits = 0;
    await poll();
    await poll();
    expect(commits).toBe(0);

    scene = "Harbor in fog";
    await poll();
    expect(screen.getByRole("button", { name: /Harbor in fog/ })).toBeTruthy();
    expect(commits).toBeGreaterThan(0);
  });
});
