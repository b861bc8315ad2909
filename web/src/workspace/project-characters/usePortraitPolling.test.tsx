import { act, renderHook } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { SorvantaApiError } from "../../api/errors";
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

  it("keeps polling through a cut connection and says it is reconnecting from the second failure", async () => {
    const onError = vi.fn();
    const cut = new Error("SORVANTA_NETWORK_ERROR");
    const refresh = vi
      .fn()
      .mockRejectedValueOnce(cut)
      .mockRejectedValueOnce(cut)
      .mockResolvedValue(undefined);
    const { result } = renderHook(() => usePortraitPolling(true, refresh, onError));
    await act(() => vi.advanceTimersByTimeAsync(4_000 + 3_000));
    expect(result.current).toBe(true);
    await act(() => vi.advanceTimersByTimeAsync(6_000));
    expect(result.current).toBe(false);
    expect(refresh).toHaveBeenCalledTimes(3);
    expect(onError).not.toHaveBeenCalled();
  });

  it("ends at a refusal and hands it to the error handler", async () => {
    const onError = vi.fn();
    const gone = new SorvantaApiError("Not found", 404);
    const refresh = vi.fn().mockRejectedValue(gone);
    renderHook(() => usePortraitPolling(true, refresh, onError));
    await act(() => vi.advanceTimersByTimeAsync(60_000));
    expect(refresh).toHaveBeenCalledTimes(1);
    expect(onError).toHaveBeenCalledWith(gone);
  });
});
