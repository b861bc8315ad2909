import { useCallback, useLayoutEffect, useRef, useState } from "react";
import { failureLine as sharedFailureLine, type FailureWords } from "../../api";
import { useServiceMutation } from "../../ui";

/** A status or error text: a translation key with values, or the service's own words. */
export type ShotLine = FailureWords;

/** A failure in the user's words; null for a lost session, which the root answers. */
export function failureLine(error: unknown): ShotLine | null {
  return sharedFailureLine(error, "drama:common.netRetry");
}

/**
 * One action at a time in the shot editor, refused at once while another runs, for the shot
 * `shotKey`. An answer that arrives after the editor closed or moved to another shot is dropped,
 * and another shot starts without the last one's lines.
 */
export function useShotAction(shotKey: string | null) {
  const [shown, setShown] = useState<{
    key: string | null;
    error: ShotLine | null;
    notice: ShotLine | null;
  }>({ key: shotKey, error: null, notice: null });
  if (shown.key !== shotKey) setShown({ key: shotKey, error: null, notice: null });
  const setError = useCallback(
    (error: ShotLine | null) => setShown((lines) => ({ ...lines, error })),
    [],
  );
  const setNotice = useCallback(
    (notice: ShotLine | null) => setShown((lines) => ({ ...lines, notice })),
    [],
  );
  const current = useRef<string | null>(shotKey);
  useLayoutEffect(() => {
    current.current = shotKey;
    return () => {
      current.current = null;
    };
  }, [shotKey]);
  const action = useServiceMutation(
    ["shot-editor", shotKey],
    (_marker: string, work: (live: () => boolean) => Promise<void>) => {
      const forKey = current.current;
      return work(() => forKey !== null && current.current === forKey);
    },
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
    [start, setError, setNotice],
  );
  return {
    busy: action.running?.[0] ?? "",
    error: shown.error,
    notice: shown.notice,
    setError,
    setNotice,
    run,
  };
}

export type ShotAction = ReturnType<typeof useShotAction>;
