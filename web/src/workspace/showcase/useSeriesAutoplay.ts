import { useCallback, useEffect, useRef, useState } from "react";

export interface Countdown {
  nextIndex: number;
  seconds: number;
}

interface SeriesState {
  key: string;
  episodeIndex: number;
  countdown: Countdown | null;
  pausedNext: number | null;
  finished: boolean;
}

const countdownSeconds = 3;
const restingFor = (key: string): SeriesState => ({
  key,
  episodeIndex: 0,
  countdown: null,
  pausedNext: null,
  finished: false,
});

/**
 * Which episode of the current item plays, and the 3-second countdown to the next one when an
 * episode ends. A new item starts again at its first episode.
 */
export function useSeriesAutoplay(itemKey: string, episodeCount: number) {
  const [state, setState] = useState<SeriesState>(() => restingFor(itemKey));
  const timers = useRef<number[]>([]);
  const current = state.key === itemKey ? state : restingFor(itemKey);

  const stopTimers = useCallback(() => {
    for (const timer of timers.current) window.clearTimeout(timer);
    timers.current = [];
  }, []);

  // A new item (or leaving the view) stops the countdown of the previous one.
  useEffect(() => stopTimers, [itemKey, stopTimers]);

  const play = useCallback(
    (index: number) => {
      if (index < 0 || index >= episodeCount) return;
      stopTimers();
      setState({ ...restingFor(itemKey), episodeIndex: index });
    },
    [episodeCount, itemKey, stopTimers],
  );

  const startCountdown = useCallback(
    (nextIndex: number) => {
      stopTimers();
      setState((previous) => ({
        ...(previous.key === itemKey ? previous : restingFor(itemKey)),
        pausedNext: null,
        countdown: { nextIndex, seconds: countdownSeconds },
      }));
      for (let elapsed = 1; elapsed < countdownSeconds; elapsed++) {
        timers.current.push(
          window.setTimeout(() => {
            setState((previous) =>
              previous.key === itemKey && previous.countdown && previous.countdown.seconds > 1
                ? { ...previous, countdown: { nextIndex, seconds: previous.countdown.seconds - 1 } }
                : previous,
            );
          }, elapsed * 1000),
        );
      }
      timers.current.push(window.setTimeout(() => play(nextIndex), countdownSeconds * 1000));
    },
    [itemKey, play, stopTimers],
  );

  /** The playing episode ended: count down to the next one, or the series is over. */
  const onEnded = useCallback(() => {
    if (current.countdown || current.pausedNext !== null) return;
    const next = current.episodeIndex + 1;
    if (next < episodeCount) {
      startCountdown(next);
      return;
    }
    stopTimers();
    setState({ ...current, finished: true });
  }, [current, episodeCount, startCountdown, stopTimers]);

  const cancelCountdown = useCallback(() => {
    stopTimers();
    setState((previous) =>
      previous.key === itemKey && previous.countdown
        ? { ...previous, countdown: null, pausedNext: previous.countdown.nextIndex }
        : previous,
    );
  }, [itemKey, stopTimers]);

  return {
    episodeIndex: current.episodeIndex,
    countdown: current.countdown,
    pausedNext: current.pausedNext,
    seriesFinished: current.finished,
    onEnded,
    play,
    cancelCountdown,
  };
}
