import { act, cleanup, renderHook, waitFor } from "@testing-library/react";
import { afterEach, beforeAll, describe, expect, it, vi } from "vitest";
import type { WorkspaceProject } from "../api/models";
import { installFakeShell, type FakeShell } from "../bridge/fakeShell";
import { initLocalization } from "../i18n";
import { useDetailState, useProjectDetail } from "./useProjectDetail";
import { useSession, type SessionEvents } from "./useSession";

// A loaded machine renders slowly; a stall still fails.

// The selected project's reads under a real session: an expired session signs out, any other
// refusal leaves the session as it is. The list is not read here, so only the detail can sign out.

const ok = (data: unknown) => ({ status: 200, body: { error: 0, message: "ok", data } });
const expired = { status: 401, body: { error: 401, message: "Unauthorized" } };
const refused = { status: 200, body: { error: 40400, message: "Project not found" } };

const detail = ok({
  project: { id: 1, title: "Harbor Lights", status: "completed", episodeCount: 0 },
  episodes: [],
  storyboards: [],
  characters: [],
  progress: { percent: 100, generating: false },
});

const project = { id: "cloud-1", remoteId: 1, title: "Harbor Lights" } as WorkspaceProject;

let shell: FakeShell | undefined;

/** A signed-in session showing project 1 whose detail reads answer `replies` in turn. */
async function showProject(...replies: unknown[]) {
  const answers = [...replies];
  shell = installFakeShell((command) => {
    if (command === "app_info") return { platform: "linux", version: "1.0.14" };
    if (command === "has_access_token") return true;
    if (command === "api_request") return answers.length > 1 ? answers.shift() : answers[0];
    return null;
  });
  const events: SessionEvents = {
    onChangeBegun: vi.fn(),
    onReset: vi.fn(),
    openSignIn: vi.fn(),
    closeSignIn: vi.fn(),
    showStatus: vi.fn(),
  };
  const showStatus = vi.fn();
  const hook = renderHook(() => {
    const state = useDetailState();
    const session = useSession(events);
    const detailRead = useProjectDetail({
      state,
      session,
      view: "studio",
      project,
      episode: undefined,
      language: "en",
      dispatch: vi.fn(),
      syncCloudProjects: vi.fn(async () => undefined),
      showStatus,
    });
    return { session, ...detailRead };
  });
  const reads = () => shell!.calls.filter((call) => call.command === "api_request").length;
  const signOuts = () => shell!.calls.filter((call) => call.command === "clear_access_token");
  await waitFor(() => expect(reads()).toBe(1));
  return { hook, events, showStatus, reads, signOuts };
}

beforeAll(async () => {
  await initLocalization();
});

afterEach(() => {
  cleanup();
  shell?.remove();
});

describe("the detail read", () => {
  it.each([
    ["an expired session signs out", expired, true],
    ["another refusal keeps the session and says the read failed", refused, false],
  ])("answered with %s", async (_, reply, signsOut) => {
    const { hook, events, showStatus, signOuts } = await showProject(reply);
    await waitFor(() => expect(hook.result.current.detail).toBe("error"));
    await waitFor(() => expect(hook.result.current.session.connected).toBe(!signsOut));
    expect(signOuts()).toHaveLength(signsOut ? 1 : 0);
    expect(events.openSignIn).toHaveBeenCalledTimes(signsOut ? 1 : 0);
    expect(showStatus).toHaveBeenCalledTimes(signsOut ? 0 : 1);
  });
});

describe("refreshProject", () => {
  it.each([
    ["an expired session signs out", expired, true],
    ["another refusal keeps the session", refused, false],
  ])("answered with %s, and rejects", async (_, reply, signsOut) => {
    const { hook, events, reads, signOuts } = await showProject(detail, reply);
    await waitFor(() => expect(hook.result.current.detail).toBe("ready"));
    let failure: unknown = null;
    await act(async () => {
      await hook.result.current.refreshProject(1).catch((error: unknown) => (failure = error));
    });
    expect(reads()).toBe(2);
    expect(failure).toBeInstanceOf(Error);
    await waitFor(() => expect(hook.result.current.session.connected).toBe(!signsOut));
    expect(signOuts()).toHaveLength(signsOut ? 1 : 0);
    expect(events.openSignIn).toHaveBeenCalledTimes(signsOut ? 1 : 0);
  });
});
