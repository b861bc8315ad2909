import { act, renderHook } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { usePortraitPolling } from "./usePortraitPolling";

beforeEach(() => vi.useFakeTimers());
afterEach(() => vi.useRealTimers());

describe("usePortraitPolling", () => {
  it("re-reads every 4 s while active, never overlapping, and stops when it ends", async () => {
    let finish: () => void = () => undefined;
    const refresh = vi.fn(() => new Promise<void>((resolve) => (finish = resolve)));
    const { rerender, unmount } = renderHook(
      ({ active }) => usePortraitPolling(active, refresh, vi.fn()),
      {
        initialProps: { active: true },
      },
    );
    await act(() => vi.advanceTimersByTimeAsync(3_999));
    expect(refresh).toHaveBeenCalledTimes(0);
    await act(() => vi.advanceTimersByTimeAsync(1));
    expect(refresh).toHaveBeenCalledTimes(1);
    // The read is still running: no second one however long it takes.
    await act(() => vi.advanceTimersByTimeAsync(10_000));
    expect(refresh).toHaveBeenCalledTimes(1);
    await act(async () => finish());
    await act(() => vi.advanceTimersByTimeAsync(4_000));
    expect(refresh).toHaveBeenCalledTimes(2);
    await act(async () => finish());

    rerender({ active: false });
    await act(() => vi.advanceTimersByTimeAsync(20_000));
    expect(refresh).toHaveBeenCalledTimes(2);

    rerender({ active: true });
    unmount();
    await act(() => vi.advanceTimersByTimeAsync(20_000));
    expect(refresh).toHaveBeenCalledTimes(2);
  });

  it("hands a failed read to the error handler and keeps polling", async () => {
    const onError = vi.fn();
    const refresh = vi
      .fn()
      .mockRejectedValueOnce(new Error("offline"))
      .mockResolvedValue(undefined);
    renderHook(() => usePortraitPolling(true, refresh, onError));
    await act(() => vi.advanceTimersByTimeAsync(8_000));
    expect(onError).toHaveBeenCalledTimes(1);
    expect(refresh).toHaveBeenCalledTimes(2);
  });
});
