import { describe, expect, it } from "vitest";
import { keepUnchanged } from "./keepUnchanged";

/** A record whose fields count how often they are read. */
function counted(fields: Record<string, unknown>) {
  const reads = { count: 0 };
  const value: Record<string, unknown> = {};
  for (const [key, field] of Object.entries(fields)) {
    Object.defineProperty(value, key, {
      enumerable: true,
      get: () => {
        reads.count += 1;
        return field;
      },
    });
  }
  return { value, reads };
}

describe("keepUnchanged", () => {
  type Previous = (next: Record<string, unknown>) => Record<string, unknown>;
  it.each<[string, Previous, boolean, boolean]>([
    // [case, the previous value a repeated answer is kept against, read again, kept as previous]
    ["against its own result", (next) => keepUnchanged({ a: [1], b: "x" }, next), false, true],
    ["against an equal other object", () => ({ a: [1], b: "x" }), true, true],
    ["against a changed object", () => ({ a: [2], b: "x" }), true, false],
  ])("a repeated next value kept %s", (_, previousOf, readAgain, keepsPrevious) => {
    const { value: next, reads } = counted({ a: [1], b: "x" });
    const previous = previousOf(next);
    reads.count = 0;
    const kept = keepUnchanged(previous, next);
    expect(reads.count > 0).toBe(readAgain);
    expect(kept).toEqual({ a: [1], b: "x" });
    expect(kept === previous).toBe(keepsPrevious);
  });

  it.each<[unknown, unknown, unknown]>([
    [1, 1, 1],
    [undefined, { a: 1 }, { a: 1 }],
    [{ a: 1 }, null, null],
    ["x", "y", "y"],
  ])("keeps %j against %j as %j, also when asked again", (previous, next, kept) => {
    expect(keepUnchanged(previous, next)).toEqual(kept);
    expect(keepUnchanged(previous, next)).toEqual(kept);
  });
});
