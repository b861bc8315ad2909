import { useCallback, useEffect, useRef, useState } from "react";

/** A status or error text: a translation key with values, or the service's own words. */
export type ShotLine = { key: string; values?: Record<string, unknown> } | { text: string };

/** A failure's own message, else the network retry text. */
export function failureLine(error: unknown): ShotLine {
  const message = error instanceof Error ? error.message.trim() : "";
  return message ? { text: message } : { key: "drama:common.netRetry" };
}

/**
 * One action at a time in the shot editor. An answer that arrives after the editor closed or
 * moved to another shot is dropped.
 */
export function useShotAction() {
  const [busy, setBusy] = useState("");
  const [error, setError] = useState<ShotLine | null>(null);
  const [notice, setNotice] = useState<ShotLine | null>(null);
  const running = useRef(false);
  const mounted = useRef(true);
  useEffect(() => {
    mounted.current = true;
    return () => {
      mounted.current = false;
    };
  }, []);

  const run = useCallback(async (marker: string, work: (live: () => boolean) => Promise<void>) => {
    if (running.current) return;
    running.current = true;
    setBusy(marker);
    setError(null);
    setNotice(null);
    try {
      await work(() => mounted.current);
    } finally {
      running.current = false;
      if (mounted.current) setBusy("");
    }
  }, []);
  return { busy, error, notice, setError, setNotice, run };
}
