import { useEffect, useRef } from "react";
import { PORTRAIT_POLL_MS } from "./characterRules";

/**
 * While `active`, re-reads the project every four seconds; the next read is planned only after
 * the last one finished, so two never run at once. Stops when inactive or unmounted.
 */
export function usePortraitPolling(
  active: boolean,
  refresh: () => Promise<void>,
  onError: (error: unknown) => void,
): void {
  const latest = useRef({ refresh, onError });
  useEffect(() => {
    latest.current = { refresh, onError };
  });

  useEffect(() => {
    if (!active) return undefined;
    let stopped = false;
    let timer: number | undefined;
    const tick = async () => {
      try {
        await latest.current.refresh();
      } catch (error) {
        if (!stopped) latest.current.onError(error);
      }
      if (!stopped) timer = window.setTimeout(() => void tick(), PORTRAIT_POLL_MS);
    };
    timer = window.setTimeout(() => void tick(), PORTRAIT_POLL_MS);
    return () => {
      stopped = true;
      window.clearTimeout(timer);
    };
  }, [active]);
}
