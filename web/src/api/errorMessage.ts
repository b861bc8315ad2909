import { isUncertainFailure, SorvantaApiError } from "./errors";
import type { CastCharacter } from "./types";

/** A translation key with the values it needs; values only for the image-size text. */
export interface ErrorMessage {
  key: string;
  values?: Record<string, unknown>;
}

const authRequired = "SORVANTA_AUTH_REQUIRED";
const imageProblems = [
  "SORVANTA_INVALID_IMAGE",
  "SORVANTA_IMAGE_READ_FAILED",
  "SORVANTA_IMAGE_COMPRESSION_FAILED",
];
/** Definite refusals the service gives without a reason the page knows, by HTTP status. */
const statusKeys = new Map([
  [403, "drama:errors.forbidden"],
  [404, "drama:errors.notFound"],
  [409, "drama:errors.busy"],
  [429, "drama:errors.tooMany"],
]);
const reasonKeys = new Map([
  ["daily_cast_limit", "drama:errors.dailyCastLimit"],
  ["cast_limit", "drama:cast.limit.body"],
  ["image_rejected", "drama:errors.imageRejected"],
]);

function fieldsOf(error: unknown): Record<string, unknown> {
  if (typeof error === "string") return { message: error };
  if (typeof error === "object" && error !== null) return error as Record<string, unknown>;
  return {};
}

const trimmed = (value: unknown) => (typeof value === "string" ? value.trim() : "");

/**
 * A failure the page reads as a lost session: the service's 401, or a native command that found
 * no saved session at all.
 */
export function isSignedOutFailure(error: unknown): boolean {
  const fields = fieldsOf(error);
  return fields.code === 401 || trimmed(fields.message).startsWith(authRequired);
}

/**
 * An HTTP 408 or 5xx: the service could not answer. An envelope code inside a 200 (even one of
 * 500 or more, such as 40201) is its definite answer and reads like any other refusal.
 */
function uncertainStatus(error: unknown): boolean {
  if (!(error instanceof SorvantaApiError)) return false;
  const status = error.status ?? error.code;
  return status === 408 || (status >= 500 && status <= 599);
}

/** Turns any failure of a cast, image or creation request into the text to show. */
export function errorMessageKey(error: unknown, fallback: string): ErrorMessage {
  const fields = fieldsOf(error);
  const code = typeof fields.code === "number" ? fields.code : null;
  const message = trimmed(fields.message);
  const reason = trimmed(fields.reason);
  const text = reason || message;

  if (code === 401 || text.startsWith(authRequired)) return { key: "drama:errors.loginRequired" };
  if (code === 413 || text.startsWith("SORVANTA_IMAGE_TOO_LARGE")) {
    return { key: "drama:cast.create.imageTooLarge", values: { max: 10 } };
  }
  if (uncertainStatus(error) || text === "SORVANTA_SERVICE_UNAVAILABLE") {
    return { key: "drama:errors.serviceUnavailable" };
  }
  if (
    text === "SORVANTA_NETWORK_ERROR" ||
    message === "Failed to fetch" ||
    /network\s*error/i.test(message)
  ) {
    return { key: "drama:errors.network" };
  }
  if (imageProblems.includes(text)) return { key: "drama:cast.create.invalidImage" };
  const known = reasonKeys.get(text);
  if (known) return { key: known };
  const status = error instanceof SorvantaApiError ? (error.status ?? error.code) : null;
  return { key: (status !== null && statusKeys.get(status)) || fallback };
}

/** What a screen shows for a failure: the service's own words or a translation key. */
export type FailureWords = { text: string } | ErrorMessage;

const bareCode = /^[A-Z][A-Z0-9_]*(?::|$)/;
const machineShaped = /^[<{[]|\bundefined\b|\[object /;

/**
 * The words the service wrote into its refusal's body, when they are words: not a code, markup,
 * JSON or a placeholder. A refusal whose body holds no text of its own has none: the page's
 * stand-in ("Sorvanta API returned 403.") is not the service's.
 */
function ownWords(error: SorvantaApiError): string {
  const body = error.body === undefined ? { message: error.message } : fieldsOf(error.body);
  const written = [body.message, body.errmsg].find(
    (value): value is string => typeof value === "string" && value.trim() !== "",
  );
  const own = written?.trim() ?? "";
  return own && !bareCode.test(own) && !machineShaped.test(own) ? own : "";
}

/**
 * The line for a failed write on the cast and creation screens: an envelope refusal inside a 200
 * that no known reason names (40201, not enough credits) shows the service's own words; anything
 * else reads through `errorMessageKey`.
 */
export function refusalLine(error: unknown, fallback: string): FailureWords {
  const message = errorMessageKey(error, fallback);
  if (message.key !== fallback || !(error instanceof SorvantaApiError) || error.status !== 200) {
    return message;
  }
  const own = ownWords(error);
  return own ? { text: own } : message;
}

/**
 * A native command's own sentence (its refusal in words), not a code or a program's slip (a
 * TypeError and its kin name what went wrong in the page, not for the user).
 */
function commandWords(error: unknown): string {
  const plain = error instanceof Error && error.name === "Error";
  const own = typeof error === "string" ? error.trim() : plain ? error.message.trim() : "";
  return own && !bareCode.test(own) && !machineShaped.test(own) ? own : "";
}

/**
 * The line for a failed request, or null when the session is gone (the root signs out and no
 * error is shown). A definite refusal of the service shows its own words, and so does a native
 * command's refusal in words that no rule names; everything else (a native code such as
 * "SORVANTA_NETWORK_ERROR", a lost connection, the service in trouble, a reply that is not JSON)
 * reads through `errorMessageKey` with the fallback.
 */
export function failureLine(error: unknown, fallback: string): FailureWords | null {
  if (isSignedOutFailure(error)) return null;
  if (isUncertainFailure(error)) return errorMessageKey(error, fallback);
  if (error instanceof SorvantaApiError) {
    const own = ownWords(error);
    return own ? { text: own } : errorMessageKey(error, fallback);
  }
  const message = errorMessageKey(error, fallback);
  const own = message.key === fallback ? commandWords(error) : "";
  return own ? { text: own } : message;
}

/** A cast character is the user's own unless the service marks it as one of its own. */
export function isUserCast(character: Pick<CastCharacter, "source">): boolean {
  return character.source !== "system";
}
