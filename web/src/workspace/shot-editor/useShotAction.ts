import { useCallback, useEffect, useRef, useState } from "react";
import { useServiceMutation } from "../../ui";

/** A status or error text: a translation key with values, or the service's own words. */
export type ShotLine = { key: string; values?: Record<string, unknown> } | { text: string };

/** A failure's own message, else the network retry text. */
export function failureLine(error: unknown): ShotLine {
  const message = error instanceof Error ? error.message.trim() : "";
  return message ? { text: message } : { key: "drama:common.netRetry" };
}

/**
 * One action at a time in the shot editor, refused at once while another runs. An answer that
 * arrives after the editor closed or moved to another shot is dropped.
 */
export function useShotAction() {
  const [error, setError] = useState<ShotLine | null>(null);
  const [notice, setNotice] = useState<ShotLine | null>(null);
  const mounted = useRef(true);
  useEffect(() => {
    mounted.current = true;
    return () => {
      mounted.current = false;
    };
  }, []);
  const action = useServiceMutation(
    "shot-editor",
    (_marker: string, work: (live: () => boolean) => Promise<void>) => work(() => mounted.current),
  );
  const start = action.run;

  const run = useCallback(
    async (marker: string, work: (live: () => boolean) => Promise<void>) => {
      await start(marker, (live) => {
        setError(null);
        setNotice(null);
        return work(live);
      });
    },
    [start],
  );
  return { busy: action.running?.[0] ?? "", error, notice, setError, setNotice, run };
}
