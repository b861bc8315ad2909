import { act, renderHook } from "@testing-library/react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { useInspectorFold } from "./useInspectorFold";

/** A window whose width can be changed across the narrow line. */
function fakeWindowWidth(narrow: boolean) {
  const listeners = new Set<() => void>();
  const query = {
    get matches() {
      return narrow;
    },
    addEventListener: (_: string, listener: () => void) => listeners.add(listener),
    removeEventListener: (_: string, listener: () => void) => listeners.delete(listener),
  };
  vi.stubGlobal("matchMedia", () => query);
  return (next: boolean) => {
    narrow = next;
    listeners.forEach((listener) => listener());
  };
}

afterEach(() => vi.unstubAllGlobals());

describe("useInspectorFold", () => {
  it("follows the remembered choice in a wide window", () => {
    fakeWindowWidth(false);
    const toggleRemembered = vi.fn();
    const { result } = renderHook(() => useInspectorFold(true, toggleRemembered));
    expect(result.current.open).toBe(true);
    act(() => result.current.toggle());
    expect(toggleRemembered).toHaveBeenCalledTimes(1);
  });

  it("folds the inspector in a narrow window until the button brings it back", () => {
    const resize = fakeWindowWidth(true);
    const toggleRemembered = vi.fn();
    const { result } = renderHook(() => useInspectorFold(true, toggleRemembered));
    expect(result.current.open).toBe(false);
    act(() => result.current.toggle());
    expect(result.current.open).toBe(true);
    expect(toggleRemembered).not.toHaveBeenCalled();

    act(() => resize(false));
    expect(result.current.open).toBe(true);
    act(() => resize(true));
    expect(result.current.open).toBe(false);
  });
});
