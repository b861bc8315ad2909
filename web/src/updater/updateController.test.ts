import { afterEach, describe, expect, it } from "vitest";
import { installFakeShell } from "../bridge/fakeShell";
import type { DesktopUpdateBridge, DesktopUpdateStatus } from "./updateBridge";
import { desktopUpdateBridge } from "./updateBridge";
import {
  DesktopUpdateController,
  SNOOZE_STORAGE_KEY,
  checkOfferedUpdate,
  normalizeUpdateError,
} from "./updateController";

const NOW = 1_800_000_000_000;

const status = (change: Partial<DesktopUpdateStatus> = {}): DesktopUpdateStatus => ({
  enabled: true,
  reason: null,
  channel: "direct",
  currentVersion: "1.0.14",
  busy: false,
  pending: null,
  downloaded: false,
  ...change,
});

interface Deferred<T> {
  promise: Promise<T>;
  resolve(value: T): void;
  reject(error: unknown): void;
}

function deferred<T>(): Deferred<T> {
  let resolve!: (value: T) => void;
  let reject!: (error: unknown) => void;
  const promise = new Promise<T>((res, rej) => {
    resolve = res;
    reject = rej;
  });
  return { promise, resolve, reject };
}

/** A bridge whose answers the test gives; download records go through `send`. */
function fakeBridge(options: { status?: DesktopUpdateStatus; offer?: unknown } = {}) {
  const calls: string[] = [];
  const download = deferred<unknown>();
  const install = deferred<unknown>();
  let send: (record: unknown) => void = () => undefined;
  const bridge: DesktopUpdateBridge = {
    status: async () => options.status ?? status(),
    check: async () => {
      calls.push("check");
      return options.offer === undefined ? { version: "1.0.15", notes: "New" } : options.offer;
    },
    download: (version, onRecord) => {
      calls.push(`download ${version}`);
      send = onRecord;
      return download.promise;
    },
    install: (version) => {
      calls.push(`install ${version}`);
      return install.promise;
    },
  };
  return { bridge, calls, download, install, send: (record: unknown) => send(record) };
}

function controllerWith(
  bridge: DesktopUpdateBridge,
  storage: Storage | null = window.localStorage,
) {
  const controller = new DesktopUpdateController(bridge, storage, () => NOW);
  controller.start();
  return controller;
}

const settle = () => new Promise((resolve) => setTimeout(resolve, 0));

afterEach(() => {
  window.localStorage.clear();
});

describe("normalizeUpdateError", () => {
  it.each([
    ["UPDATE_NETWORK_FAILED", "UPDATE_NETWORK_FAILED"],
    ["UPDATE_NETWORK_FAILED: connection reset", "UPDATE_NETWORK_FAILED"],
    [new Error("UPDATE_BUSY"), "UPDATE_BUSY"],
    ["UPDATE_BUSYNESS", "UPDATE_UNKNOWN"],
    ["The update could not be downloaded.", "UPDATE_UNKNOWN"],
    [{ code: "UPDATE_BUSY" }, "UPDATE_UNKNOWN"],
    [undefined, "UPDATE_UNKNOWN"],
  ])("%s gives %s", (error, code) => {
    expect(normalizeUpdateError(error)).toBe(code);
  });
});

describe("checkOfferedUpdate", () => {
  it("keeps three plain numbers and the first 8,000 characters of the notes", () => {
    expect(checkOfferedUpdate({ version: "1.0.15", notes: "x".repeat(9000) }).notes).toHaveLength(
      8000,
    );
  });
  it.each([
    { version: "1.0.15-beta.1", notes: "" },
    { version: `1.0.${"1".repeat(29)}`, notes: "" },
    { version: "1.0.15", notes: null },
    { version: 15, notes: "" },
    null,
  ])("refuses %j", (offer) => {
    expect(() => checkOfferedUpdate(offer)).toThrow("UPDATE_MANIFEST_INVALID");
  });
});

describe("check", () => {
  afterEach(() => installFakeShell().remove());

  it("outside the shell ends disabled with the web preview reason and no notice", async () => {
    const controller = controllerWith(desktopUpdateBridge);
    await settle();
    const snapshot = controller.getSnapshot();
    expect(snapshot.phase).toBe("disabled");
    expect(snapshot.status?.reason).toBe("webPreview");
    expect(snapshot.status?.channel).toBe("preview");
    expect(snapshot.noticeVisible).toBe(false);
  });

  it.each([
    { snooze: { version: "1.0.15", until: NOW + 1000 }, silent: false, shown: false },
    { snooze: { version: "1.0.15", until: NOW + 1000 }, silent: true, shown: true, user: true },
    { snooze: { version: "1.0.14", until: NOW + 1000 }, silent: false, shown: true },
    { snooze: { version: "1.0.15", until: NOW - 1 }, silent: false, shown: true },
    { snooze: { version: "1.0.15", until: "later" }, silent: false, shown: true },
  ])("snooze $snooze.version until $snooze.until: notice shown $shown", async (c) => {
    window.localStorage.setItem(SNOOZE_STORAGE_KEY, JSON.stringify(c.snooze));
    const { bridge } = fakeBridge();
    const controller = controllerWith(bridge);
    await settle();
    if (c.user) await controller.check(true);
    expect(controller.getSnapshot().phase).toBe("available");
    expect(controller.getSnapshot().noticeVisible).toBe(c.shown);
  });

  it("a busy native side is an error offering another check", async () => {
    const { bridge, calls } = fakeBridge({ status: status({ busy: true }) });
    const controller = controllerWith(bridge);
    await settle();
    expect(controller.getSnapshot()).toMatchObject({
      phase: "error",
      error: "UPDATE_BUSY",
      retry: "check",
      noticeVisible: false,
    });
    expect(calls).toEqual([]);
  });

  it("an already downloaded package goes straight to install", async () => {
    const { bridge, calls } = fakeBridge({
      status: status({ downloaded: true, pending: { version: "1.0.15", notes: "" } }),
    });
    const controller = controllerWith(bridge);
    await settle();
    expect(controller.getSnapshot()).toMatchObject({ phase: "downloaded", retry: "install" });
    expect(calls).toEqual([]);
  });

  it("an offer with a pre-release version is a manifest error", async () => {
    const { bridge } = fakeBridge({ offer: { version: "1.0.15-rc.1", notes: "" } });
    const controller = controllerWith(bridge);
    await settle();
    expect(controller.getSnapshot()).toMatchObject({
      phase: "error",
      error: "UPDATE_MANIFEST_INVALID",
    });
  });

  it("later snoozes the offered version for a day", async () => {
    const { bridge } = fakeBridge();
    const controller = controllerWith(bridge);
    await settle();
    controller.later();
    expect(JSON.parse(window.localStorage.getItem(SNOOZE_STORAGE_KEY)!)).toEqual({
      version: "1.0.15",
      until: NOW + 86_400_000,
    });
    expect(controller.getSnapshot().noticeVisible).toBe(false);
  });
});

async function downloading() {
  const fake = fakeBridge();
  const controller = controllerWith(fake.bridge);
  await settle();
  const done = controller.download();
  return { ...fake, controller, done };
}

describe("download", () => {
  it("accepts only records that follow the ones before", async () => {
    const { controller, send } = await downloading();
    const progress = () => controller.getSnapshot().progress;
    send({ phase: "started", downloaded: 0, total: 100_000_000, attempt: 2 });
    send({ phase: "progress", downloaded: 40_000_000, total: 100_000_000, attempt: 3 });
    expect(progress()?.downloaded).toBe(40_000_000);
    send({ phase: "progress", downloaded: 50_000_000, total: 100_000_000, attempt: 2 });
    expect(progress()?.attempt).toBe(3);
    send({ phase: "progress", downloaded: 30_000_000, attempt: 3 });
    send({ phase: "progress", downloaded: 45_000_000, total: 0, attempt: 3 });
    send({ phase: "progress", downloaded: 45_000_000, total: 40_000_000, attempt: 3 });
    send({ phase: "progress", downloaded: 45_000_000, bytesPerSecond: 0, attempt: 3 });
    send({ phase: "progress", downloaded: 45_000_000, remainingSeconds: -1, attempt: 3 });
    send({ phase: "paused", downloaded: 45_000_000, attempt: 3 });
    send({ phase: "progress", downloaded: 45_000_000, attempt: 5 });
    send("not a record");
    expect(progress()?.downloaded).toBe(40_000_000);
    send({ phase: "restarted", downloaded: 0, total: 100_000_000, attempt: 3 });
    expect(progress()).toMatchObject({ phase: "restarted", downloaded: 0 });
    expect(controller.getSnapshot().phase).toBe("downloading");
  });

  it("a record without attempt counts as attempt 1", async () => {
    const { controller, send } = await downloading();
    send({ phase: "started", downloaded: 0 });
    expect(controller.getSnapshot().progress?.attempt).toBe(1);
  });

  it("once verifying, later download records are ignored", async () => {
    const { controller, send, download, done } = await downloading();
    send({ phase: "progress", downloaded: 10, total: 10, attempt: 1 });
    send({ phase: "verifying", downloaded: 10, total: 10, attempt: 1 });
    send({ phase: "progress", downloaded: 10, total: 10, attempt: 1 });
    expect(controller.getSnapshot()).toMatchObject({
      phase: "verifying",
      progress: { phase: "verifying" },
    });
    download.resolve({ version: "1.0.15", notes: "New" });
    await done;
    expect(controller.getSnapshot()).toMatchObject({
      phase: "downloaded",
      progress: null,
      retry: "install",
    });
  });

  it.each([
    [{ version: "1.0.16", notes: "" }, "UPDATE_CHANGED"],
    ["UPDATE_SIGNATURE_INVALID", "UPDATE_SIGNATURE_INVALID"],
  ])("answer %j ends in %s with a retry of the download", async (answer, code) => {
    const { download, controller, done } = await downloading();
    if (typeof answer === "string") download.reject(answer);
    else download.resolve(answer);
    await done;
    expect(controller.getSnapshot()).toMatchObject({
      phase: "error",
      error: code,
      retry: "download",
    });
  });

  it("after stop, records and the answer change nothing", async () => {
    const { controller, send, download, done } = await downloading();
    send({ phase: "started", downloaded: 0, total: 10, attempt: 1 });
    controller.stop();
    const stopped = controller.getSnapshot();
    send({ phase: "progress", downloaded: 5, total: 10, attempt: 1 });
    download.resolve({ version: "1.0.15", notes: "" });
    await done;
    expect(controller.getSnapshot()).toBe(stopped);
    expect(stopped).toMatchObject({ phase: "idle", progress: null, noticeVisible: false });
  });
});

describe("install", () => {
  async function downloaded() {
    const fake = fakeBridge();
    const controller = controllerWith(fake.bridge);
    await settle();
    const done = controller.download();
    fake.download.resolve({ version: "1.0.15", notes: "New" });
    await done;
    return { ...fake, controller };
  }

  it("a refused restart keeps the package and never calls the native install", async () => {
    const { controller, calls } = await downloaded();
    await controller.install(async () => false);
    expect(controller.getSnapshot()).toMatchObject({
      phase: "downloaded",
      error: "UPDATE_RESTART_BLOCKED",
      retry: "install",
    });
    expect(calls).not.toContain("install 1.0.15");
  });

  it("a ready restart installs the offered version", async () => {
    const { controller, calls, install } = await downloaded();
    const done = controller.install(async () => true);
    await settle();
    expect(controller.getSnapshot().phase).toBe("installing");
    expect(calls).toContain("install 1.0.15");
    install.reject("UPDATE_INSTALL_FAILED");
    await done;
    expect(controller.getSnapshot()).toMatchObject({
      phase: "error",
      error: "UPDATE_INSTALL_FAILED",
      retry: "install",
    });
  });
});
