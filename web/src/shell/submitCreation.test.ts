import { afterEach, describe, expect, it, vi } from "vitest";
import type { CreationRequest } from "../api";
import { SessionGuard } from "./sessionGuard";
import { submitCreation, type CreationSubmitDeps } from "./submitCreation";

vi.mock("../api", async (original) => ({
  ...(await original<typeof import("../api")>()),
  postProject: vi.fn(),
  getProject: vi.fn(),
}));

const api = await import("../api");
const postProject = vi.mocked(api.postProject);
const getProject = vi.mocked(api.getProject);

const request: CreationRequest = {
  idea: "A robot gull learns to sing.",
  format: "Short film",
  aspectRatio: "9:16",
  artStyle: "anime",
  inputType: "idea",
  language: "en",
  mode: "interactive",
  episodeLength: "short",
  workflow: "step",
  videoResolution: "480p",
};

function depsOf(connected: boolean, change: Partial<CreationSubmitDeps> = {}) {
  const guard = new SessionGuard();
  guard.connected = connected;
  return {
    guard,
    generation: 0,
    requireAiConsent: vi.fn(async () => true),
    createDraft: vi.fn(),
    showCreated: vi.fn(),
    syncQuietly: vi.fn(),
    closeForm: vi.fn(),
    announce: vi.fn(),
    ...change,
  } satisfies CreationSubmitDeps;
}

const detail = { project: { id: 7 } } as unknown as Awaited<ReturnType<typeof api.getProject>>;

afterEach(() => vi.clearAllMocks());

describe("submitCreation", () => {
  it("keeps a local draft while signed out, without asking for consent", async () => {
    const deps = depsOf(false);
    await expect(submitCreation(deps, request, "desktop-k", () => true)).resolves.toBe(true);
    expect(deps.createDraft).toHaveBeenCalledWith(request);
    expect(deps.requireAiConsent).not.toHaveBeenCalled();
    expect(deps.announce).toHaveBeenCalledWith("draft");
  });

  it("does nothing when consent is refused or the form moved on", async () => {
    const refused = depsOf(true, { requireAiConsent: vi.fn(async () => false) });
    await expect(submitCreation(refused, request, "desktop-k", () => true)).resolves.toBe(false);
    await expect(submitCreation(depsOf(true), request, "desktop-k", () => false)).resolves.toBe(
      false,
    );
    expect(postProject).not.toHaveBeenCalled();
  });

  it("posts under the key, shows the project and says when it was found again", async () => {
    postProject.mockResolvedValue({ projectId: 7, deduped: true });
    getProject.mockResolvedValue(detail);
    const deps = depsOf(true);
    await expect(submitCreation(deps, request, "desktop-k", () => true)).resolves.toBe(true);
    expect(postProject).toHaveBeenCalledWith(
      expect.objectContaining({ idempotencyKey: "desktop-k", inputText: request.idea }),
    );
    expect(getProject).toHaveBeenCalledWith(7);
    expect(deps.showCreated).toHaveBeenCalledWith(detail);
    expect(deps.closeForm).toHaveBeenCalled();
    expect(deps.announce).toHaveBeenCalledWith("deduped");
  });

  it("answers true and only refreshes the list when the form closed during the post", async () => {
    let current = true;
    postProject.mockImplementation(async () => {
      current = false;
      return { projectId: 7, deduped: false };
    });
    const deps = depsOf(true);
    await expect(submitCreation(deps, request, "desktop-k", () => current)).resolves.toBe(true);
    expect(deps.syncQuietly).toHaveBeenCalled();
    expect(getProject).not.toHaveBeenCalled();
    expect(deps.showCreated).not.toHaveBeenCalled();
  });

  it("hands a refused post to the form", async () => {
    postProject.mockRejectedValue(new Error("SORVANTA_NETWORK_ERROR"));
    await expect(submitCreation(depsOf(true), request, "desktop-k", () => true)).rejects.toThrow(
      "SORVANTA_NETWORK_ERROR",
    );
  });
});
