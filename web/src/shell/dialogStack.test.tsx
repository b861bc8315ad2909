import { act, renderHook } from "@testing-library/react";
import { describe, expect, it } from "vitest";
import { useDialogStack } from "./dialogStack";

describe("useDialogStack", () => {
  it("opens one dialog with its arguments and closes the ones it replaces in the same step", () => {
    const { result } = renderHook(() => useDialogStack());
    act(() => {
      result.current.openDialog("palette");
      result.current.openDialog("quickClip");
    });
    act(() =>
      result.current.openDialog("videoPreview", { url: "https://cdn.test/a.mp4" }, ["palette"]),
    );
    expect(result.current.isOpen("palette")).toBe(false);
    expect(result.current.isOpen("quickClip")).toBe(true);
    expect(result.current.argsOf("videoPreview")).toEqual({ url: "https://cdn.test/a.mp4" });
    expect(result.current.anyOpen(["palette", "videoPreview"])).toBe(true);

    const before = result.current.open;
    act(() => result.current.closeDialogs("palette"));
    expect(result.current.open).toBe(before);
    act(() => result.current.closeDialogs("quickClip", "videoPreview"));
    expect(result.current.anyOpen(["quickClip", "videoPreview"])).toBe(false);
  });

  it("counts openings: a new one at each opening, none at closing or at new arguments", () => {
    const { result } = renderHook(() => useDialogStack());
    const seen = () => result.current.openingOf("projectCharacters");
    act(() => result.current.openDialog("projectCharacters"));
    const first = seen();
    act(() => result.current.openDialog("projectCharacters", { focus: 2 }));
    expect(seen()).toBe(first);
    act(() => result.current.closeDialogs("projectCharacters"));
    expect(seen()).toBe(first);
    act(() => result.current.openDialog("projectCharacters"));
    expect(seen()).not.toBe(first);
  });
});
