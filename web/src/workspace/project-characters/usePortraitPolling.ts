import { useFollow } from "../../ui";
import { PORTRAIT_POLL_MS } from "./characterRules";

/**
 * While `active`, re-reads the project every four seconds, one read at a time. A cut connection
 * is tried again and answers true (reconnecting) from the second failure in a row; a refusal goes
 * to `onError` and ends the polling.
 */
export function usePortraitPolling(
  active: boolean,
  refresh: () => Promise<void>,
  onError: (error: unknown) => void,
): boolean {
  return useFollow(active ? "portraits" : null, refresh, {
    next: () => PORTRAIT_POLL_MS,
    firstWait: PORTRAIT_POLL_MS,
    onRefused: onError,
  }).reconnecting;
}
