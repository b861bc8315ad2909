import { afterEach, expect, it, vi } from "vitest";
import {
  isServiceUnreachable,
  noteRequestOutcome,
  noteServiceAnswered,
  onServiceAnswered,
} from "./serviceReach";
import { SorvantaApiError } from "./errors";

afterEach(() => noteServiceAnswered());

it.each([
  ["a cut connection", { failure: new Error("SORVANTA_NETWORK_ERROR") }, true],
  ["a gateway's HTML page", { failure: new Error("SORVANTA_SERVICE_UNAVAILABLE") }, true],
  ["a bad gateway", { reply: { status: 502, body: {} } }, true],
  ["a gateway time-out", { reply: { status: 504, body: {} } }, true],
  ["an answer", { reply: { status: 200, body: {} } }, false],
  ["a refusal", { reply: { status: 404, body: {} } }, false],
  ["a lost session", { reply: { status: 401, body: {} } }, false],
  ["throttling", { reply: { status: 429, body: {} } }, false],
])("twice %s: unreachable %s", (_name, outcome, unreachable) => {
  noteRequestOutcome(outcome);
  expect(isServiceUnreachable()).toBe(false);
  noteRequestOutcome(outcome);
  expect(isServiceUnreachable()).toBe(unreachable);
});

it("a failure before sending leaves the state, and the next answer ends the outage", () => {
  noteRequestOutcome({ failure: new Error("SORVANTA_NETWORK_ERROR") });
  noteRequestOutcome({ failure: new SorvantaApiError("SORVANTA_AUTH_REQUIRED", 0) });
  noteRequestOutcome({ failure: new Error("SORVANTA_NETWORK_ERROR") });
  expect(isServiceUnreachable()).toBe(true);
  noteRequestOutcome({ reply: { status: 200, body: {} } });
  expect(isServiceUnreachable()).toBe(false);
});

it.each([408, 429, 500, 502])("a %s reply wakes nothing that waits", (status) => {
  const woken = vi.fn();
  const stop = onServiceAnswered(woken);
  noteRequestOutcome({ reply: { status, body: {} } });
  stop();
  expect(woken).not.toHaveBeenCalled();
});

it("a reply asking to try again later ends the outage", () => {
  noteRequestOutcome({ failure: new Error("SORVANTA_NETWORK_ERROR") });
  noteRequestOutcome({ failure: new Error("SORVANTA_NETWORK_ERROR") });
  noteRequestOutcome({ reply: { status: 500, body: {} } });
  expect(isServiceUnreachable()).toBe(false);
});
