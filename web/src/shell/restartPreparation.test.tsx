import { cleanup, renderHook } from "@testing-library/react";
import { afterEach, describe, expect, it, vi } from "vitest";
import type { useDialogStack } from "./dialogStack";
import { SessionGuard } from "./sessionGuard";
import { useRestartPreparation } from "./useRestartPreparation";

// The root's answer to the updater's "may I restart now?": never while a sign-in change runs or
// a dialog with input is open; otherwise the workspace is saved first.

afterEach(cleanup);

describe("the root's restart preparation", () => {
  it.each([
    ["nothing runs", true, false, []],
    ["a sign-in change runs", false, true, []],
    ["the creation form is open", false, false, ["creationForm"]],
    ["only the palette is open", true, false, ["palette"]],
  ])("when %s answers %s", (_, ready, changing, open: string[]) => {
    const guard = new SessionGuard();
    guard.connected = true;
    if (changing) guard.begin();
    const dialogs = {
      anyOpen: (ids: readonly string[]) => ids.some((id) => open.includes(id)),
    } as unknown as ReturnType<typeof useDialogStack>;
    const saveNow = vi.fn();
    let prepare: (() => boolean) | undefined;
    renderHook(() => useRestartPreparation(guard, dialogs, saveNow, (fn) => (prepare = fn)));
    expect(prepare?.()).toBe(ready);
    expect(saveNow).toHaveBeenCalledTimes(ready ? 1 : 0);
  });
});
