import { describe, expect, it } from "vitest";
import { SorvantaApiError } from "./errors";
import { unwrapApiResult } from "./errors";
import {
  errorMessageKey,
  failureLine,
  isSignedOutFailure,
  isUserCast,
  refusalLine,
} from "./errorMessage";

const fallback = "drama:common.netRetry";
const apiError = (code: number, reason?: string, message = "refused") =>
  new SorvantaApiError(message, code, { reason });
const envelopeError = (code: number, reason?: string) =>
  new SorvantaApiError("Not enough credits", code, { status: 200, reason });

describe("errorMessageKey", () => {
  it.each([
    ["a 401 before its reason", apiError(401, "cast_limit"), "drama:errors.loginRequired"],
    ["a missing saved session", new Error("SORVANTA_AUTH_REQUIRED"), "drama:errors.loginRequired"],
    ["a 413", apiError(413), "drama:cast.create.imageTooLarge"],
    [
      "a 503 before the daily limit",
      apiError(503, "daily_cast_limit"),
      "drama:errors.serviceUnavailable",
    ],
    [
      "an HTTP 502 reply",
      new SorvantaApiError("Bad gateway", 502, { status: 502 }),
      "drama:errors.serviceUnavailable",
    ],
    [
      "an HTTP 408 reply",
      new SorvantaApiError("Timed out", 408, { status: 408 }),
      "drama:errors.serviceUnavailable",
    ],
    ["an envelope code past 500 inside a 200", envelopeError(40201), fallback],
    ["an envelope code of 500 inside a 200", envelopeError(500), fallback],
    [
      "an envelope code with a known reason",
      envelopeError(50001, "cast_limit"),
      "drama:cast.limit.body",
    ],
    ["the unavailable code", "SORVANTA_SERVICE_UNAVAILABLE", "drama:errors.serviceUnavailable"],
    ["the network code", "SORVANTA_NETWORK_ERROR", "drama:errors.network"],
    ["a failed fetch", new TypeError("Failed to fetch"), "drama:errors.network"],
    ["network and error apart", { message: "Network  Error" }, "drama:errors.network"],
    ["network and error together", { message: "socket networkerror here" }, "drama:errors.network"],
    ["an unreadable picture", "SORVANTA_IMAGE_READ_FAILED", "drama:cast.create.invalidImage"],
    ["the daily cast limit", apiError(429, "daily_cast_limit"), "drama:errors.dailyCastLimit"],
    [
      "the message standing in for a blank reason",
      apiError(422, "  ", "cast_limit"),
      "drama:cast.limit.body",
    ],
    ["a rejected picture", apiError(200, "image_rejected"), "drama:errors.imageRejected"],
    ["a reason that names a built-in", apiError(400, "constructor"), fallback],
    ["nothing at all", undefined, fallback],
    ["a number", 42, fallback],
    [
      "a reason beside a network message",
      { reason: "x", message: "network error" },
      "drama:errors.network",
    ],
  ])("%s", (_, error, key) => {
    expect(errorMessageKey(error, fallback).key).toBe(key);
  });

  it("gives the size limit with the oversized-picture text", () => {
    expect(errorMessageKey(new Error("  SORVANTA_IMAGE_TOO_LARGE  "), fallback)).toEqual({
      key: "drama:cast.create.imageTooLarge",
      values: { max: 10 },
    });
    expect(errorMessageKey("cast_limit", fallback)).toEqual({ key: "drama:cast.limit.body" });
  });
});

describe("refusalLine", () => {
  it.each([
    ["an envelope refusal in its own words", envelopeError(40201), { text: "Not enough credits" }],
    [
      "an envelope refusal with a known reason",
      envelopeError(40201, "cast_limit"),
      { key: "drama:cast.limit.body" },
    ],
    [
      "an envelope refusal with a bare code",
      new SorvantaApiError("SORVANTA_X", 40001, { status: 200 }),
      { key: fallback },
    ],
    [
      "an HTTP refusal",
      new SorvantaApiError("Sorvanta API returned 404.", 404, { status: 404 }),
      { key: "drama:errors.notFound" },
    ],
    [
      "an HTTP refusal of no known kind",
      new SorvantaApiError("Sorvanta API returned 400.", 400, { status: 400 }),
      { key: fallback },
    ],
    [
      "an HTTP 503",
      new SorvantaApiError("Busy", 503, { status: 503 }),
      { key: "drama:errors.serviceUnavailable" },
    ],
    ["a cut connection", new Error("SORVANTA_NETWORK_ERROR"), { key: "drama:errors.network" }],
  ])("%s", (_, error, line) => {
    expect(refusalLine(error, fallback)).toEqual(line);
  });
});

/** The error the page holds after the native side answered `status` with `body`. */
function replied(status: number, body: unknown): unknown {
  try {
    unwrapApiResult({ status, body });
  } catch (error) {
    return error;
  }
  throw new Error("the reply was not refused");
}

describe("failureLine", () => {
  const standIn = (status: number, message: string) => replied(status, { error: status, message });
  it.each([
    ["a cut connection", new Error("SORVANTA_NETWORK_ERROR"), { key: "drama:errors.network" }],
    ["a request that never ended", new Error("SORVANTA_REQUEST_FAILED"), { key: fallback }],
    [
      "a 403 that is not JSON",
      standIn(403, "SORVANTA_INVALID_RESPONSE"),
      { key: "drama:errors.forbidden" },
    ],
    [
      "a 429 that is not JSON",
      standIn(429, "SORVANTA_INVALID_RESPONSE"),
      { key: "drama:errors.tooMany" },
    ],
    ["a 400 that is not JSON", standIn(400, "SORVANTA_INVALID_RESPONSE"), { key: fallback }],
    [
      "an HTML 502",
      standIn(502, "SORVANTA_SERVICE_UNAVAILABLE"),
      { key: "drama:errors.serviceUnavailable" },
    ],
    ["a 409 without words", replied(409, { error: 40901 }), { key: "drama:errors.busy" }],
    [
      "a 404 whose message is a number",
      replied(404, { message: 404 }),
      { key: "drama:errors.notFound" },
    ],
    [
      "a refusal in its own words",
      replied(402, { error: 40201, message: "Top up first" }),
      { text: "Top up first" },
    ],
    [
      "an envelope refusal",
      replied(200, { error: 40201, message: "Not enough credits" }),
      { text: "Not enough credits" },
    ],
    ["a JSON message", replied(422, { message: '{"detail":"x"}' }), { key: fallback }],
    ["an object for a message", replied(422, { message: { detail: "x" } }), { key: fallback }],
    [
      "a native refusal in words",
      new Error("The keyring is locked."),
      { text: "The keyring is locked." },
    ],
    ["a program's own slip", new TypeError("Cannot read properties of null"), { key: fallback }],
    ["nothing at all", undefined, { key: fallback }],
  ])("%s", (_, error, line) => {
    expect(failureLine(error, fallback)).toEqual(line);
  });

  it("says nothing for a lost session, which the root answers", () => {
    expect(failureLine(replied(401, {}), fallback)).toBeNull();
    expect(failureLine(new Error("SORVANTA_AUTH_REQUIRED"), fallback)).toBeNull();
  });
});

describe("isSignedOutFailure", () => {
  it.each([
    [apiError(401), true],
    [new Error("SORVANTA_AUTH_REQUIRED"), true],
    [apiError(403), false],
    [new Error("SORVANTA_NETWORK_ERROR"), false],
    [null, false],
  ])("%o gives %s", (error, expected) => {
    expect(isSignedOutFailure(error)).toBe(expected);
  });
});

describe("isUserCast", () => {
  it.each([
    [{}, true],
    [{ source: "system" }, false],
    [{ source: "System" }, true],
    [{ source: "persona" }, true],
  ])("%o gives %s", (character, expected) => {
    expect(isUserCast(character)).toBe(expected);
  });
});
