import { act, cleanup, renderHook, waitFor } from "@testing-library/react";
import { afterEach, beforeAll, describe, expect, it, vi } from "vitest";
import { installFakeShell, type FakeShell } from "../bridge/fakeShell";
import { initLocalization } from "../i18n";
import { SessionGuard } from "./sessionGuard";
import { useCloudSync, type CloudSyncOptions } from "./useCloudSync";

const ok = (data: unknown) => ({ status: 200, body: { error: 0, message: "ok", data } });
const emptyList = ok({ list: [], pagination: { totalPages: 1, limit: 20 } });

let shell: FakeShell | undefined;

/** A signed-in guard at generation 2 and a service whose list answers come from `list`. */
function startSync(list: () => unknown) {
  shell = installFakeShell((command, args) => {
    const path = String(args?.path);
    if (path.startsWith("v1/tobrel/drama/projects")) return list();
    if (path.startsWith("v1/tobrel/quality-tiers")) return ok({ tiers: [], actions: {} });
    if (path.startsWith("v1/tobrel/drama/styles")) return ok({ active: [] });
    throw `unexpected ${command} ${path}`;
  });
  const guard = new SessionGuard();
  guard.connected = true;
  guard.generation = 2;
  const options: CloudSyncOptions = {
    guard,
    connected: true,
    generation: 2,
    language: "en",
    dispatch: vi.fn(),
    setPrices: vi.fn(),
    showStatus: vi.fn(),
    forceSignOut: vi.fn(() => Promise.resolve()),
    onFocusRefresh: vi.fn(),
  };
  const hook = renderHook(() => useCloudSync(options));
  const listCalls = () =>
    shell!.calls.filter((call) => String(call.args?.path).startsWith("v1/tobrel/drama/projects"));
  return { guard, options, hook, listCalls };
}

beforeAll(async () => {
  await initLocalization();
});

afterEach(() => {
  cleanup();
  shell?.remove();
});

describe("useCloudSync", () => {
  it("runs one load per generation and announces its outcome", async () => {
    const { hook, options, listCalls } = startSync(() => emptyList);
    await act(async () => {
      await hook.result.current.syncCloudProjects({ announce: false });
    });
    expect(listCalls()).toHaveLength(1);
    expect(hook.result.current.status).toBe("ready");
    expect(options.showStatus).toHaveBeenCalledWith(
      "Connected securely · cloud productions found: 0.",
    );
    expect(options.setPrices).toHaveBeenCalledTimes(1);
  });

  it("drops the answer when a sign-in change began while it loaded", async () => {
    let answer!: (reply: unknown) => void;
    const { guard, hook, options } = startSync(() => new Promise((resolve) => (answer = resolve)));
    await waitFor(() => expect(hook.result.current.status).toBe("loading"));
    guard.begin();
    await act(async () => answer(emptyList));
    expect(options.dispatch).not.toHaveBeenCalled();
    expect(options.setPrices).not.toHaveBeenCalled();
  });

  it.each([
    [{ status: 401, body: { error: 401, message: "Unauthorized" } }, 1, "loading", 0],
    [{ status: 500, body: { error: 500, message: "Service down" } }, 0, "error", 1],
  ])("a failed list %o: sign-outs, status and lines", async (reply, signOuts, status, lines) => {
    const { hook, options } = startSync(() => reply);
    await act(async () => {
      await hook.result.current.syncCloudProjects();
    });
    expect(options.forceSignOut).toHaveBeenCalledTimes(signOuts);
    expect(hook.result.current.status).toBe(status);
    expect(options.showStatus).toHaveBeenCalledTimes(lines);
  });
});
