import { SorvantaApiError } from "../../api";
import type { Line } from "./sheetState";

export function reasonOf(error: unknown): string | undefined {
  if (!(error instanceof SorvantaApiError)) return undefined;
  return error.reason ?? error.errorReason;
}

export function messageLine(error: unknown, fallback = "drama:common.netRetry"): Line {
  const message = error instanceof Error ? error.message.trim() : "";
  return message ? { text: message } : { key: fallback };
}
