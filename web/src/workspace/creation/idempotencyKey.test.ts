import { describe, expect, it, vi } from "vitest";
import { freshCreationKey, keyForRequest, projectIdempotencyKey } from "./idempotencyKey";

function counter() {
  let n = 0;
  return () => `desktop-${++n}`;
}

describe("projectIdempotencyKey", () => {
  it("is desktop- and a UUID", () => {
    expect(projectIdempotencyKey()).toMatch(/^desktop-[0-9a-f-]{36}$/);
  });

  it("falls back to the time and ten random characters", () => {
    vi.spyOn(globalThis.crypto, "randomUUID").mockReturnValue(undefined as never);
    expect(projectIdempotencyKey()).toMatch(/^desktop-\d+-[0-9a-z]{10}$/);
    vi.restoreAllMocks();
  });
});

describe("the creation key", () => {
  it("follows the request it was sent with", () => {
    const make = counter();
    const opened = freshCreationKey(make);
    const first = keyForRequest(opened, "A", make);
    const retry = keyForRequest(first, "A", make);
    const edited = keyForRequest(retry, "B", make);
    const editedRetry = keyForRequest(edited, "B", make);
    expect([first.key, retry.key, edited.key, editedRetry.key]).toEqual([
      "desktop-1",
      "desktop-1",
      "desktop-2",
      "desktop-2",
    ]);
  });

  it("is new after a success and at every opening", () => {
    const make = counter();
    const sent = keyForRequest(freshCreationKey(make), "A", make);
    const afterSuccess = keyForRequest(freshCreationKey(make), "A", make);
    const reopened = freshCreationKey(make);
    expect(new Set([sent.key, afterSuccess.key, reopened.key]).size).toBe(3);
  });

  it("keeps the opening key while nothing was sent, whatever the edits", () => {
    const make = counter();
    expect(keyForRequest(freshCreationKey(make), "edited", make).key).toBe("desktop-1");
  });
});
