import { SorvantaApiError } from "../../api";
import type { Line } from "./sheetState";

/** Native failures that mean the request may have reached the service. */
const transportFailures = [
  "SORVANTA_NETWORK_ERROR",
  "SORVANTA_REQUEST_FAILED",
  "Sorvanta API response exceeded the desktop safety limit",
];

/**
 * Whether a failed submission may still have been carried out: a lost connection or an HTTP 408
 * or 5xx. An envelope error inside a 200 (40201, not enough credits) is the service's definite
 * answer, and so is a native refusal before sending (path allowlist, no saved session, refused
 * arguments).
 */
export function isUncertainFailure(error: unknown): boolean {
  if (error instanceof SorvantaApiError) {
    const status = error.status ?? error.code;
    return status === 408 || (status >= 500 && status <= 599);
  }
  const message = error instanceof Error ? error.message.trim() : "";
  return transportFailures.includes(message);
}

export function reasonOf(error: unknown): string | undefined {
  if (!(error instanceof SorvantaApiError)) return undefined;
  return error.reason ?? error.errorReason;
}

export function messageLine(error: unknown, fallback = "drama:common.netRetry"): Line {
  const message = error instanceof Error ? error.message.trim() : "";
  return message ? { text: message } : { key: fallback };
}
