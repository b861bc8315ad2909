import { useCallback, useRef } from "react";

export const aiConsentStorageKey = "sorvanta.desktop.ai-consent.v1";

function storage(): Storage | null {
  try {
    return window.localStorage;
  } catch {
    return null;
  }
}

function hasConsent(): boolean {
  try {
    return storage()?.getItem(aiConsentStorageKey) === "accepted";
  } catch {
    return false;
  }
}

/**
 * The one-time AI-consent question: every caller waits for the same answer, an agreement is
 * remembered, a refusal is not (the next request asks again).
 */
export function useAiConsent(setOpen: (open: boolean) => void) {
  const waiters = useRef<((agreed: boolean) => void)[]>([]);

  const requireAiConsent = useCallback((): Promise<boolean> => {
    if (hasConsent()) return Promise.resolve(true);
    return new Promise<boolean>((resolve) => {
      waiters.current.push(resolve);
      setOpen(true);
    });
  }, [setOpen]);

  const answerAiConsent = useCallback(
    (agreed: boolean) => {
      if (agreed) {
        try {
          storage()?.setItem(aiConsentStorageKey, "accepted");
        } catch {
          // Without storage the question is asked again next time.
        }
      }
      setOpen(false);
      const waiting = waiters.current;
      waiters.current = [];
      for (const resolve of waiting) resolve(agreed);
    },
    [setOpen],
  );

  return { requireAiConsent, answerAiConsent };
}
