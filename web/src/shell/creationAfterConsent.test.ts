import { afterEach, describe, expect, it, vi } from "vitest";
import type { CreationRequest } from "../api";
import { SessionGuard } from "./sessionGuard";
import { submitCreation, type CreationSubmitDeps } from "./submitCreation";

// The AI consent question may stay open for a long time: what changed while it was asked wins.

vi.mock("../api", async (original) => ({
  ...(await original<typeof import("../api")>()),
  postProject: vi.fn(),
  getProject: vi.fn(),
}));

const api = await import("../api");
const postProject = vi.mocked(api.postProject);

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

afterEach(() => vi.clearAllMocks());

describe("submitCreation after the consent question", () => {
  it.each<[string, (guard: SessionGuard, form: { current: boolean }) => void]>([
    ["a sign-in change began", (guard) => guard.begin()],
    ["the user signed out", (guard) => guard.commit(guard.begin()!, false)],
    ["the user signed out and in again", (guard) => guard.commit(guard.begin()!, true)],
    ["the form moved on", (_, form) => (form.current = false)],
  ])("does nothing when %s meanwhile", async (_, meanwhile) => {
    const guard = new SessionGuard();
    guard.connected = true;
    const form = { current: true };
    const deps: CreationSubmitDeps = {
      guard,
      generation: guard.generation,
      requireAiConsent: vi.fn(async () => {
        meanwhile(guard, form);
        return true;
      }),
      createDraft: vi.fn(),
      showCreated: vi.fn(),
      syncQuietly: vi.fn(),
      closeForm: vi.fn(),
      announce: vi.fn(),
    };
    await expect(submitCreation(deps, request, "desktop-k", () => form.current)).resolves.toBe(
      false,
    );
    expect(postProject).not.toHaveBeenCalled();
    expect(deps.createDraft).not.toHaveBeenCalled();
    expect(deps.closeForm).not.toHaveBeenCalled();
  });
});
