import { describe, expect, it } from "vitest";
import { SorvantaApiError, envelopeReason, errorText, unwrapApiResult } from "./errors";

function failureOf(status: number, body: unknown): SorvantaApiError {
  try {
    unwrapApiResult({ status, body });
  } catch (error) {
    expect(error).toBeInstanceOf(SorvantaApiError);
    return error as SorvantaApiError;
  }
  throw new Error("expected a refusal");
}

describe("unwrapApiResult", () => {
  it.each([
    [200, { error: 0, data: { id: 4 } }, { id: 4 }],
    [200, { error: 0, data: null }, { error: 0, data: null }],
    [200, { error: 0, data: 0 }, 0],
    [200, { error: 0 }, { error: 0 }],
    [204, { error: "5", data: [1] }, [1]],
    [299, { data: "ok" }, "ok"],
  ])("status %i with %j answers %j", (status, body, data) => {
    expect(unwrapApiResult({ status, body })).toEqual(data);
  });

  it.each([
    [
      401,
      { error: 0, data: { id: 1 }, message: "nope" },
      "Your Sorvanta session has expired.",
      401,
    ],
    [500, { message: "", errmsg: "busy" }, "busy", 500],
    [500, {}, "Sorvanta API returned 500.", 500],
    [404, null, "Sorvanta API returned 404.", 404],
    [302, "moved", "Sorvanta API returned 302.", 302],
    [199, { message: "early" }, "early", 199],
    [200, { error: 40401, message: "not found" }, "not found", 40401],
    [200, { error: 7 }, "Sorvanta could not complete the request.", 7],
    [200, { error: 200, message: "SORVANTA_INVALID_RESPONSE" }, "SORVANTA_INVALID_RESPONSE", 200],
    [200, null, "SORVANTA_INVALID_RESPONSE", 200],
    [200, "text", "SORVANTA_INVALID_RESPONSE", 200],
    [200, [1, 2], "SORVANTA_INVALID_RESPONSE", 200],
  ])("status %i with %j throws %j code %i, keeping the status", (status, body, message, code) => {
    const error = failureOf(status, body);
    expect(error.name).toBe("SorvantaApiError");
    expect(error.message).toBe(message);
    expect(error.code).toBe(code);
    expect(error.status).toBe(status);
    expect(error.body).toEqual(body);
  });

  it("carries the cause, the user action and the pending kind", () => {
    const body = {
      error: 3,
      data: { reason: "cast_pending" },
      needsUserAction: true,
      pendingKind: "cast_pending",
    };
    const error = failureOf(200, body);
    expect(error.reason).toBe("cast_pending");
    expect(error.errorReason).toBe("cast_pending");
    expect(error.needsUserAction).toBe(true);
    expect(error.pendingKind).toBe("cast_pending");
    expect(error.data).toEqual({ reason: "cast_pending" });
  });

  it("gives a 401 no reason but still reads the body's errorReason", () => {
    const error = failureOf(401, { reason: "expired", errorReason: "token_revoked" });
    expect(error.reason).toBeUndefined();
    expect(error.errorReason).toBe("token_revoked");
  });

  it("keeps service texts as plain text", () => {
    const error = failureOf(400, { message: "<b>{{x}}</b>" });
    expect(error.message).toBe("<b>{{x}}</b>");
  });
});

describe("envelopeReason", () => {
  it.each([
    [{ reason: "a", errorReason: "b" }, "a"],
    [{ reason: "  ", errorReason: "b" }, "b"],
    [{ data: { reason: "c" } }, "c"],
    [{ data: { errorReason: " d " } }, " d "],
    [{ data: [{ reason: "e" }] }, undefined],
    [{ reason: 5 }, undefined],
    [null, undefined],
  ])("%j gives %j", (body, reason) => {
    expect(envelopeReason(body)).toBe(reason);
  });

  it("orders errorReason before the constructor's reason", () => {
    const error = new SorvantaApiError("m", 9, {
      reason: "given",
      body: { reason: "top", data: { errorReason: "inner" } },
    });
    expect(error.errorReason).toBe("inner");
    expect(
      new SorvantaApiError("m", 9, { reason: "given", body: { reason: "top" } }).errorReason,
    ).toBe("given");
  });
});

describe("errorText", () => {
  it.each([
    [new Error("boom"), "boom"],
    ["plain", "plain"],
    [{ message: "not an error" }, ""],
    [undefined, ""],
  ])("%j gives %j", (failure, text) => {
    expect(errorText(failure)).toBe(text);
  });
});
