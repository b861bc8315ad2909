import { SorvantaApiError } from "../../api";
import type { Line } from "./sheetState";

/** Native failures that mean the request may have reached the service. */
const transportFailures = [
  "SORVANTA_NETWORK_ERROR",
  "SORVANTA_REQUEST_FAILED",
  "Sorvanta API response exceeded the desktop safety limit",
];

/**
 * Whether a failed submission may still have been carried out. A native refusal before sending
 * (path allowlist, no saved session, refused arguments) is a definite failure.
 */
export function isUncertainFailure(error: unknown): boolean {
  if (error instanceof SorvantaApiError) return error.code === 408 || error.code >= 500;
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
