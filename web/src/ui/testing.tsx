import { render } from "@testing-library/react";
import type { ReactElement, ReactNode } from "react";
import { vi } from "vitest";
import { ShellProviders, type ShellHost, type ShellParts } from "./host";

// Shared by the screen tests: a host as the root hands it, and a render inside it.

/**
 * A signed-in host whose actions are mocks; `change` adds or replaces fields. Fields a screen
 * reads that are not here are absent, as the tests that need them set them.
 */
export function fakeHost(change: Partial<ShellHost> = {}): ShellHost {
  return {
    connected: true,
    sessionGeneration: 1,
    muted: true,
    onMutedChange: vi.fn(),
    onError: vi.fn(),
    onRequireAIConsent: vi.fn(async () => true),
    openDialog: vi.fn(),
    closeDialog: vi.fn(),
    ...change,
  } as unknown as ShellHost;
}

/** The host's fields sorted into the root's parts. */
function partsOf(host: ShellHost): ShellParts {
  const { selection, prices, muted, onMutedChange } = host;
  const { quickClipHistoryTask, onQuickClipUpdated, onQuickClipRemoved } = host;
  const { openDialog, closeDialog, selectView, openQuickClipHistory, collectionLibrary } = host;
  const session = { ...host } as Partial<ShellHost>;
  for (const key of [
    "selection",
    "prices",
    "muted",
    "onMutedChange",
    "quickClipHistoryTask",
    "onQuickClipUpdated",
    "onQuickClipRemoved",
    "openDialog",
    "closeDialog",
    "selectView",
    "openQuickClipHistory",
    "collectionLibrary",
  ] as const) {
    delete session[key];
  }
  return {
    session: session as ShellParts["session"],
    selection,
    openers: { openDialog, closeDialog, selectView, openQuickClipHistory, collectionLibrary },
    media: { muted, onMutedChange },
    prices,
    followedClip: { quickClipHistoryTask, onQuickClipUpdated, onQuickClipRemoved },
  };
}

/** Hands `host` to what it wraps, each field in its part. */
export function HostProvider({ host, children }: { host: ShellHost; children: ReactNode }) {
  return <ShellProviders parts={partsOf(host)}>{children}</ShellProviders>;
}

/** Renders `ui` inside `host`; `rerender` may hand a new host (a sign-in, say). */
export function renderWithHost(ui: ReactElement, host: ShellHost = fakeHost()) {
  const inHost = (element: ReactElement, within: ShellHost) => (
    <HostProvider host={within}>{element}</HostProvider>
  );
  const view = render(inHost(ui, host));
  return {
    ...view,
    host,
    rerender: (next: ReactElement, nextHost: ShellHost = host) =>
      view.rerender(inHost(next, nextHost)),
  };
}
