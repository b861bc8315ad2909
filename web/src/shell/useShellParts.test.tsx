import { renderHook } from "@testing-library/react";
import { describe, expect, it, vi } from "vitest";
import type { ClipTask, PricesAndStyles } from "../api/types";
import type { ShellParts, WorkspaceSelection } from "../ui";
import { useShellParts } from "./useShellParts";
import type { Session } from "./useSession";

const session = {
  connected: true,
  generation: 1,
  changing: false,
  appInfo: { platform: "linux" },
  handleApiError: vi.fn(),
  forceSignOut: vi.fn(),
  signIn: {},
} as unknown as Session;

type Input = Parameters<typeof useShellParts>[0];

const base: Input = {
  session,
  cloudStatus: "ready",
  actions: {
    onRequireAIConsent: vi.fn(),
    answerAiConsent: vi.fn(),
    submitCreation: vi.fn(),
    refreshProject: vi.fn(),
    refreshDetail: vi.fn(),
    syncCloudProjects: vi.fn(),
    showStatus: vi.fn(),
  },
  updateSettings: null,
  selection: { view: "studio" } as WorkspaceSelection,
  openers: {
    openDialog: vi.fn(),
    closeDialog: vi.fn(),
    togglePalette: vi.fn(),
    selectView: vi.fn(),
    openQuickClipHistory: vi.fn(),
  },
  muted: true,
  onMutedChange: vi.fn(),
  prices: null,
  followedClip: { task: null, onUpdated: vi.fn(), onRemoved: vi.fn() },
};

const partNames = ["session", "selection", "openers", "media", "prices", "followedClip"] as const;

describe("the host's parts", () => {
  it.each<[string, Partial<Input>, (typeof partNames)[number][]]>([
    ["the sound", { muted: false }, ["media"]],
    ["the prices", { prices: { prices: {} } as PricesAndStyles }, ["prices"]],
    ["a poll's answer", { selection: { view: "studio" } as WorkspaceSelection }, ["selection"]],
    [
      "the followed clip",
      { followedClip: { ...base.followedClip, task: { id: 7 } as ClipTask } },
      ["followedClip"],
    ],
    ["the list's read", { cloudStatus: "loading" }, ["session"]],
    ["nothing", {}, []],
  ])("a change of %s gives only its part anew", (_, change, changed) => {
    const { result, rerender } = renderHook((input: Input) => useShellParts(input), {
      initialProps: base,
    });
    const before: ShellParts = result.current;
    rerender({ ...base, ...change });
    const anew = partNames.filter((name) => result.current[name] !== before[name]);
    expect(anew).toEqual(changed);
  });
});
