import { describe, expect, it } from "vitest";
import { SessionGuard } from "./sessionGuard";

describe("SessionGuard", () => {
  it("drops answers begun before a sign-out and sign-in", () => {
    const guard = new SessionGuard();
    guard.connected = true;
    const before = guard.generation;
    expect(guard.isCurrent(before)).toBe(true);
    const signOut = guard.begin()!;
    expect(guard.isCurrent(before)).toBe(false);
    expect(guard.commit(signOut, false)).toBe(true);
    const signIn = guard.begin()!;
    expect(guard.commit(signIn, true)).toBe(true);
    expect(guard.isCurrent(before)).toBe(false);
    expect(guard.isCurrent(guard.generation)).toBe(true);
    expect(guard.generation).toBe(before + 4);
  });

  it("refuses a second change while one runs", () => {
    const guard = new SessionGuard();
    const first = guard.begin();
    expect(first).not.toBeNull();
    expect(guard.begin()).toBeNull();
    expect(guard.commit(first!, true)).toBe(true);
    expect(guard.begin()).not.toBeNull();
  });

  it.each([
    ["unmounted", (guard: SessionGuard) => (guard.mounted = false)],
    ["superseded", (guard: SessionGuard) => (guard.generation += 1)],
  ])("refuses a commit when %s", (_, spoil) => {
    const guard = new SessionGuard();
    const started = guard.begin()!;
    spoil(guard);
    expect(guard.commit(started, true)).toBe(false);
    expect(guard.connected).toBe(false);
  });
});
