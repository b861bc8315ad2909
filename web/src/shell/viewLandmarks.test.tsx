import { act, cleanup, screen } from "@testing-library/react";
import { afterEach, beforeAll, describe, expect, it } from "vitest";
import { installFakeShell, type FakeShell } from "../bridge/fakeShell";
import { initLocalization } from "../i18n";
import type { ShellHost } from "../ui";
import { focusMain } from "../ui/focusMain";
import { fakeHost, renderWithHost } from "../ui/testing";
import { viewRows } from "./views";

let shell: FakeShell;

beforeAll(async () => {
  await initLocalization();
});

afterEach(() => {
  cleanup();
  shell?.remove();
});

const host = (connected: boolean) =>
  fakeHost({
    connected,
    prices: null,
    appInfo: { platform: "linux" } as ShellHost["appInfo"],
    selection: {
      projects: [],
      selectProject: () => undefined,
    } as unknown as ShellHost["selection"],
    selectView: () => undefined,
  });

// "Skip to main content" and the focus kept on a view change both land in the main landmark.
describe.each([true, false])("every view, signed in %s", (connected) => {
  it.each(viewRows.map((row) => [row.id, row] as const))(
    "%s is one main landmark the skip link reaches",
    async (_id, row) => {
      shell = installFakeShell(() => new Promise(() => undefined));
      const View = row.component;
      await act(async () => {
        renderWithHost(<View />, host(connected));
      });
      const main = screen.getByRole("main");
      expect(focusMain()).toBe(true);
      expect(main.contains(document.activeElement)).toBe(true);
    },
  );
});
