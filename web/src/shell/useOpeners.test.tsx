import { act, renderHook } from "@testing-library/react";
import { describe, expect, it, vi } from "vitest";
import type { DialogId, OpenDialog } from "../ui";
import { useDialogStack } from "./dialogStack";
import { SessionGuard } from "./sessionGuard";
import { useOpeners } from "./useOpeners";

function openersWith(connected: boolean) {
  const guard = new SessionGuard();
  guard.connected = connected;
  const mute = vi.fn();
  const dispatch = vi.fn();
  const { result } = renderHook(() => {
    const dialogs = useDialogStack();
    const openers = useOpeners({ dialogs, guard, dispatch, mute, followClip: vi.fn() });
    return { dialogs, openers };
  });
  const open = (...opening: Parameters<OpenDialog>) =>
    act(() => (result.current.openers.openDialog as (...args: unknown[]) => void)(...opening));
  const shown = () => Object.keys(result.current.dialogs.open).sort();
  return { result, open, shown, mute, dispatch };
}

describe("openers from the rows", () => {
  it.each<[string, boolean, DialogId[], Parameters<OpenDialog>, DialogId[], boolean]>([
    [
      "the chooser closes the palette",
      true,
      ["palette"],
      ["creationChooser"],
      ["creationChooser"],
      false,
    ],
    [
      "the form replaces the chooser",
      true,
      ["creationChooser"],
      ["creationForm"],
      ["creationForm"],
      false,
    ],
    [
      "the palette stays shut under a work dialog",
      true,
      ["productionSheet"],
      ["palette"],
      ["productionSheet"],
      false,
    ],
    [
      "the chooser stays shut under a work dialog",
      true,
      ["shotEditor"],
      ["creationChooser"],
      ["shotEditor"],
      false,
    ],
    [
      "the quick clip mutes and closes the form",
      true,
      ["creationForm"],
      ["quickClip"],
      ["quickClip"],
      true,
    ],
    [
      "signed out the quick clip asks to sign in",
      false,
      ["creationForm"],
      ["quickClip"],
      ["connection"],
      false,
    ],
    [
      "the video preview mutes",
      true,
      [],
      ["videoPreview", { url: "https://v.test/a.mp4", title: "A" }],
      ["videoPreview"],
      true,
    ],
  ])("%s", (_, connected, before, opening, after, muted) => {
    const { open, shown, mute } = openersWith(connected);
    for (const id of before) open(id as "palette");
    open(...opening);
    expect(shown()).toEqual(after);
    expect(mute).toHaveBeenCalledTimes(muted ? 1 : 0);
  });

  it("opening the form again starts it afresh with the new presets", () => {
    const { result, open } = openersWith(true);
    open("creationForm");
    const first = result.current.dialogs.openingOf("creationForm");
    open("creationForm", { guided: true });
    expect(result.current.dialogs.openingOf("creationForm")).toBe(first + 1);
    expect(result.current.dialogs.argsOf("creationForm")).toEqual({ guided: true });
  });

  it.each([
    ["showcase", undefined, { type: "select-view", view: "showcase" }, true],
    ["cast", undefined, { type: "select-view", view: "cast" }, false],
    ["projects", "clip", { type: "select-works", filter: "clip" }, false],
  ] as const)("selecting %s closes the creation dialogs", (view, filter, action, muted) => {
    const { result, open, shown, mute, dispatch } = openersWith(true);
    open("creationForm");
    act(() => result.current.openers.selectView(view, filter));
    expect(shown()).toEqual([]);
    expect(dispatch).toHaveBeenCalledWith(action);
    expect(mute).toHaveBeenCalledTimes(muted ? 1 : 0);
  });
});
