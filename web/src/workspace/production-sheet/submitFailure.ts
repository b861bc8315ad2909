import { errorMessageKey, failureLine, SorvantaApiError } from "../../api";
import type { Line } from "./sheetState";

export function reasonOf(error: unknown): string | undefined {
  if (!(error instanceof SorvantaApiError)) return undefined;
  return error.reason ?? error.errorReason;
}

/** A failure in the user's words; a lost session, which the root answers, as the sign-in text. */
export function messageLine(error: unknown, fallback = "drama:common.netRetry"): Line {
  return failureLine(error, fallback) ?? errorMessageKey(error, fallback);
}
