import { act, cleanup, renderHook, waitFor } from "@testing-library/react";
import { afterEach, beforeAll, describe, expect, it, vi } from "vitest";
import { installFakeShell, type FakeShell } from "../bridge/fakeShell";
import { initLocalization } from "../i18n";
import { useSession, type SessionEvents } from "./useSession";

// A loaded machine renders slowly; a stall still fails.

// The session's replies and changes: what counts as done, and what a failure leaves behind.

const ok = (data: unknown) => ({ status: 200, body: { error: 0, message: "ok", data } });

let shell: FakeShell | undefined;

async function startSession(signedIn: boolean, answer: (command: string) => unknown) {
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
  await waitFor(() => expect(hook.result.current.appInfo.platform).toBe("linux"));
  await waitFor(() => expect(hook.result.current.connected).toBe(signedIn));
  const calls = (command: string) => shell!.calls.filter((c) => c.command === command);
  return { hook, events, calls };
}

/** Runs a handler of the session, answering what it threw (null when it did not). */
async function outcomeOf(run: () => Promise<void>): Promise<string | null> {
  let thrown: string | null = null;
  await act(async () => {
    await run().catch((error: unknown) => {
      thrown = error instanceof Error ? error.message : String(error);
    });
  });
  return thrown;
}

beforeAll(async () => {
  await initLocalization();
});

afterEach(() => {
  cleanup();
  shell?.remove();
});

describe("sending a sign-in code", () => {
  it.each([
    ["a sent reply", ok({ sent: true }), null],
    ["a reply without an error number", { status: 200, body: { message: "" } }, null],
    [
      "a refusal with its message",
      { status: 200, body: { error: 40001, message: "Too many codes" } },
      "Too many codes",
    ],
    [
      "a refusal without a message",
      { status: 200, body: { error: 40001 } },
      "Could not send the verification code.",
    ],
    [
      "a failed status",
      { status: 500, body: { error: 0, message: "" } },
      "Could not send the verification code.",
    ],
  ])("by e-mail with %s", async (_, reply, failure) => {
    const { hook } = await startSession(false, (command) =>
      command === "auth_send_email_code" ? reply : null,
    );
    const thrown = await outcomeOf(() =>
      hook.result.current.signIn.onSendCode("email", "mira@sorvanta.test"),
    );
    expect(thrown).toBe(failure);
  });

  it("by phone asks the phone command and reports its refusal", async () => {
    const { hook, calls } = await startSession(false, (command) =>
      command === "auth_send_phone_code"
        ? { status: 200, body: { error: 3, message: "Invalid phone" } }
        : null,
    );
    const thrown = await outcomeOf(() => hook.result.current.signIn.onSendCode("phone", "1380"));
    expect(thrown).toBe("Invalid phone");
    expect(calls("auth_send_phone_code")).toHaveLength(1);
    expect(calls("auth_send_email_code")).toHaveLength(0);
  });
});

describe("a sign-in change that fails", () => {
  const refused = () => Promise.reject(new Error("SORVANTA_NETWORK_ERROR"));
  it.each([
    [
      "signing out",
      (command: string) => (command === "clear_access_token" ? refused() : null),
      (session: ReturnType<typeof useSession>) => session.signIn.onDisconnect(),
    ],
    [
      "deleting the account",
      (command: string) => (command === "api_request" ? refused() : null),
      (session: ReturnType<typeof useSession>) => session.signIn.onDeleteAccount(),
    ],
    [
      "deleting the account, refused by the service",
      (command: string) =>
        command === "api_request" ? { status: 200, body: { error: 9, message: "Busy" } } : null,
      (session: ReturnType<typeof useSession>) => session.signIn.onDeleteAccount(),
    ],
  ])("while %s keeps the session signed in and ends the change", async (_, answer, run) => {
    const { hook, events } = await startSession(true, answer);
    const before = hook.result.current.generation;
    const thrown = await outcomeOf(() => run(hook.result.current));
    expect(thrown).not.toBeNull();
    expect(hook.result.current.connected).toBe(true);
    expect(hook.result.current.changing).toBe(false);
    expect(hook.result.current.generation).toBe(before + 2);
    expect(events.onReset).not.toHaveBeenCalled();
    expect(events.showStatus).not.toHaveBeenCalled();
  });
});

describe("deleting the account", () => {
  it("forgets the saved sign-in on this machine once the service scheduled the deletion", async () => {
    const { hook, events, calls } = await startSession(true, (command) =>
      command === "api_request" ? ok({ scheduled: true }) : null,
    );
    const thrown = await outcomeOf(() => hook.result.current.signIn.onDeleteAccount());
    expect(thrown).toBeNull();
    expect(calls("api_request")[0].args).toMatchObject({
      method: "POST",
      path: "v1/users/app_account/close",
    });
    expect(calls("clear_access_token")).toHaveLength(1);
    expect(hook.result.current.connected).toBe(false);
    expect(events.onReset).toHaveBeenCalledTimes(1);
    expect(events.closeSignIn).toHaveBeenCalledTimes(1);
    expect(events.showStatus).toHaveBeenCalledWith(expect.stringMatching(/\S/));
  });
});
