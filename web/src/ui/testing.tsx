import { render } from "@testing-library/react";
import type { ReactElement } from "react";
import { vi } from "vitest";
import { ShellHostContext, type ShellHost } from "./host";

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

/** Renders `ui` inside `host`; `rerender` may hand a new host (a sign-in, say). */
export function renderWithHost(ui: ReactElement, host: ShellHost = fakeHost()) {
  const inHost = (element: ReactElement, within: ShellHost) => (
    <ShellHostContext value={within}>{element}</ShellHostContext>
  );
  const view = render(inHost(ui, host));
  return {
    ...view,
    host,
    rerender: (next: ReactElement, nextHost: ShellHost = host) =>
      view.rerender(inHost(next, nextHost)),
  };
}
