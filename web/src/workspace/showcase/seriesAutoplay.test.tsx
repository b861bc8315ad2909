import { act, renderHook } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { useSeriesAutoplay } from "./useSeriesAutoplay";

beforeEach(() => vi.useFakeTimers());
afterEach(() => vi.useRealTimers());

describe("series autoplay", () => {
  it("counts 3, 2, 1 after an episode and starts the next one 3 s after the end", () => {
    const { result } = renderHook(() => useSeriesAutoplay("drama-211", 3));
    act(() => result.current.onEnded());
    const seconds = [result.current.countdown?.seconds];
    for (let i = 0; i < 2; i++) {
      act(() => vi.advanceTimersByTime(1000));
      seconds.push(result.current.countdown?.seconds);
    }
    expect(seconds).toEqual([3, 2, 1]);
    expect(result.current.episodeIndex).toBe(0);
    act(() => vi.advanceTimersByTime(1000));
    expect(result.current).toMatchObject({
      episodeIndex: 1,
      countdown: null,
      seriesFinished: false,
    });
  });

  it("pauses on cancel and resumes at the announced episode", () => {
    const { result } = renderHook(() => useSeriesAutoplay("drama-211", 3));
    act(() => result.current.onEnded());
    act(() => result.current.cancelCountdown());
    act(() => vi.advanceTimersByTime(5000));
    expect(result.current).toMatchObject({ episodeIndex: 0, countdown: null, pausedNext: 1 });
    // An episode ending while paused changes nothing.
    act(() => result.current.onEnded());
    expect(result.current.countdown).toBeNull();
    act(() => result.current.play(result.current.pausedNext!));
    expect(result.current).toMatchObject({ episodeIndex: 1, pausedNext: null });
  });

  it("finishes after the last playable episode and starts over for a new item", () => {
    const { result, rerender } = renderHook(({ key }) => useSeriesAutoplay(key, 2), {
      initialProps: { key: "drama-212" },
    });
    act(() => result.current.play(1));
    act(() => result.current.onEnded());
    expect(result.current.seriesFinished).toBe(true);
    rerender({ key: "drama-213" });
    expect(result.current).toMatchObject({
      episodeIndex: 0,
      seriesFinished: false,
      countdown: null,
    });
  });
});
