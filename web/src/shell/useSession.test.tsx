import { act, cleanup, renderHook, waitFor } from "@testing-library/react";
import { afterEach, beforeAll, describe, expect, it, vi } from "vitest";
import { installFakeShell, type FakeShell } from "../bridge/fakeShell";
import { initLocalization } from "../i18n";
import { useSession, type SessionEvents } from "./useSession";

const ok = (data: unknown) => ({ status: 200, body: { error: 0, message: "ok", data } });

let shell: FakeShell | undefined;

function startSession(signedIn: boolean, answer: (command: string) => unknown = () => null) {
  shell = installFakeShell((command) => {
    if (command === "app_info") return { platform: "linux", version: "1.0.14" };
    if (command === "has_access_token") return signedIn;
    return answer(command);
  });
  const events: SessionEvents = {
    onChangeBegun: vi.fn(),
    onReset: vi.fn(),
    openSignIn: vi.fn(),
    closeSignIn: vi.fn(),
    showStatus: vi.fn(),
  };
  const hook = renderHook(() => useSession(events));
  return {
    events,
    hook,
    calls: (command: string) => shell!.calls.filter((c) => c.command === command),
  };
}

beforeAll(async () => {
  await initLocalization();
});

afterEach(() => {
  cleanup();
  shell?.remove();
});

describe("useSession", () => {
  it("learns the saved sign-in and the platform at start-up", async () => {
    const { hook } = startSession(true);
    await waitFor(() => expect(hook.result.current.connected).toBe(true));
    expect(hook.result.current.appInfo.platform).toBe("linux");
    expect(document.documentElement.dataset.platform).toBe("linux");
  });

  it("signs out once when two 401s of one session arrive", async () => {
    const { hook, events, calls } = startSession(true);
    await waitFor(() => expect(hook.result.current.connected).toBe(true));
    const generation = hook.result.current.generation;
    await act(async () => {
      await Promise.all([
        hook.result.current.forceSignOut(generation),
        hook.result.current.forceSignOut(generation),
      ]);
    });
    expect(calls("clear_access_token")).toHaveLength(1);
    expect(events.onReset).toHaveBeenCalledTimes(1);
    expect(events.openSignIn).toHaveBeenCalledTimes(1);
    expect(hook.result.current.connected).toBe(false);
    expect(hook.result.current.generation).toBe(generation + 2);
  });

  it.each([
    ["a signed-in reply", ok({ user: { id: 1 } }), null, true],
    [
      "a refusal with its message",
      { status: 200, body: { error: 7, message: "Code expired" } },
      "Code expired",
      false,
    ],
    [
      "a reply without an error number",
      { status: 200, body: { message: "" } },
      "Could not sign in to Sorvanta.",
      false,
    ],
  ])("an e-mail sign-in with %s", async (_, reply, failure, signedIn) => {
    const { hook, events } = startSession(false, (command) =>
      command === "auth_login_email" ? reply : null,
    );
    await waitFor(() => expect(hook.result.current.appInfo.platform).toBe("linux"));
    let thrown: unknown = null;
    await act(async () => {
      await hook.result.current.signIn
        .onConnect("email", "mira@sorvanta.test", "123456")
        .catch((error: unknown) => (thrown = error));
    });
    expect(thrown instanceof Error ? thrown.message : null).toBe(failure);
    expect(hook.result.current.connected).toBe(signedIn);
    expect(hook.result.current.changing).toBe(false);
    expect(events.closeSignIn).toHaveBeenCalledTimes(signedIn ? 1 : 0);
    expect(events.onChangeBegun).toHaveBeenCalledTimes(1);
  });

  it("refuses a second sign-in change while one runs", async () => {
    let release!: () => void;
    const { hook } = startSession(true, (command) =>
      command === "clear_access_token"
        ? new Promise<null>((done) => (release = () => done(null)))
        : null,
    );
    await waitFor(() => expect(hook.result.current.connected).toBe(true));
    let signOut!: Promise<void>;
    act(() => {
      signOut = hook.result.current.signIn.onDisconnect();
    });
    await expect(hook.result.current.signIn.onConnect("email", "a@b.test", "1")).rejects.toThrow(
      "Could not sign in to Sorvanta.",
    );
    await act(async () => {
      release();
      await signOut;
    });
    expect(hook.result.current.connected).toBe(false);
  });
});
