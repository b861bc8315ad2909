import { act, renderHook } from "@testing-library/react";
import { afterEach, beforeEach, expect, it, vi } from "vitest";
import { useStatusLine } from "./useStatusLine";

beforeEach(() => vi.useFakeTimers());
afterEach(() => vi.useRealTimers());

it("keeps a second line 3.6 s after it appeared", () => {
  const { result } = renderHook(() => useStatusLine());
  act(() => result.current[1]("first"));
  act(() => vi.advanceTimersByTime(2000));
  act(() => result.current[1]("second"));
  act(() => vi.advanceTimersByTime(3599));
  expect(result.current[0]).toBe("second");
  act(() => vi.advanceTimersByTime(1));
  expect(result.current[0]).toBe("");
});

it("restarts the wait when the same text is shown again", () => {
  const { result } = renderHook(() => useStatusLine());
  act(() => result.current[1]("saved"));
  act(() => vi.advanceTimersByTime(3000));
  act(() => result.current[1]("saved"));
  act(() => vi.advanceTimersByTime(3000));
  expect(result.current[0]).toBe("saved");
});
