import type { ApiResult } from "./types";

type Envelope = Record<string, unknown>;

function isObject(value: unknown): value is Envelope {
  return typeof value === "object" && value !== null && !Array.isArray(value);
}

/** The first value that is a text with something besides blanks, kept as it is. */
function firstText(...values: unknown[]): string | undefined {
  return values.find((v): v is string => typeof v === "string" && v.trim().length > 0);
}

function dataOf(body: unknown): Envelope | undefined {
  return isObject(body) && isObject(body.data) ? body.data : undefined;
}

/** The machine-readable cause of a refusal, from the envelope or from inside its data. */
export function envelopeReason(body: unknown): string | undefined {
  const envelope = isObject(body) ? body : {};
  const data = dataOf(body) ?? {};
  return firstText(envelope.reason, envelope.errorReason, data.reason, data.errorReason);
}

export interface SorvantaApiErrorDetails {
  /** The HTTP status of the reply; an envelope error inside a 200 keeps 200 here. */
  status?: number;
  reason?: string;
  needsUserAction?: unknown;
  pendingKind?: unknown;
  body?: unknown;
}

/** A failed service reply: the HTTP status or the envelope's error code, with its cause. */
export class SorvantaApiError extends Error {
  readonly code: number;
  readonly status?: number;
  readonly reason?: string;
  readonly needsUserAction?: unknown;
  readonly pendingKind?: unknown;
  readonly body?: unknown;
  readonly data?: unknown;
  readonly errorReason?: string;

  constructor(message: string, code: number, details: SorvantaApiErrorDetails = {}) {
    super(message);
    this.name = "SorvantaApiError";
    this.code = code;
    this.status = details.status;
    this.reason = details.reason;
    this.needsUserAction = details.needsUserAction;
    this.pendingKind = details.pendingKind;
    this.body = details.body;
    const envelope = isObject(details.body) ? details.body : {};
    this.data = envelope.data ?? undefined;
    const data = dataOf(details.body) ?? {};
    this.errorReason = firstText(
      envelope.errorReason,
      data.errorReason,
      details.reason,
      envelope.reason,
      data.reason,
    );
  }
}

function failureMessage(envelope: Envelope, fallback: string): string {
  const { message, errmsg } = envelope;
  if (message) return String(message);
  if (errmsg) return String(errmsg);
  return fallback;
}

function refusal(envelope: Envelope, message: string, code: number, status: number, body: unknown) {
  return new SorvantaApiError(message, code, {
    status,
    reason: envelopeReason(body),
    needsUserAction: envelope.needsUserAction,
    pendingKind: envelope.pendingKind,
    body,
  });
}

/** The data of a successful reply; any refusal becomes a SorvantaApiError. */
export function unwrapApiResult<T = unknown>(result: ApiResult): T {
  const { status, body } = result;
  if (status === 401) {
    throw new SorvantaApiError("Your Sorvanta session has expired.", 401, { status, body });
  }
  // The service always answers an object; anything else is reported, never dereferenced.
  const envelope: Envelope = isObject(body) ? body : {};
  if (status < 200 || status >= 300) {
    const message = failureMessage(envelope, `Sorvanta API returned ${status}.`);
    throw refusal(envelope, message, status, status, body);
  }
  if (!isObject(body)) {
    throw new SorvantaApiError("SORVANTA_INVALID_RESPONSE", status, { status, body });
  }
  if (typeof envelope.error === "number" && envelope.error !== 0) {
    const message = failureMessage(envelope, "Sorvanta could not complete the request.");
    throw refusal(envelope, message, envelope.error, status, body);
  }
  return (envelope.data ?? body) as T;
}

/** The text of any failure: an error's message, a text as it is, anything else empty. */
export function errorText(failure: unknown): string {
  if (failure instanceof Error) return failure.message;
  if (typeof failure === "string") return failure;
  return "";
}

/** Native failures after which the request may have reached the service. */
const transportFailures = [
  "SORVANTA_NETWORK_ERROR",
  "SORVANTA_REQUEST_FAILED",
  "Sorvanta API response exceeded the desktop safety limit",
];

/**
 * Whether a failed request may still have been carried out: a lost connection or an HTTP 408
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
