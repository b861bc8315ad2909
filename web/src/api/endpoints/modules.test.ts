import { expect, it } from "vitest";

// Each endpoint module's wrappers are checked by its own test file (see testing.ts); the record
// types beside them hold no code.
it("gives every endpoint module its test file", () => {
  const modules = Object.keys(
    import.meta.glob(["./*.ts", "!./*.test.ts", "!./*.types.ts", "!./reading.ts", "!./testing.ts"]),
  );
  const tests = new Set(Object.keys(import.meta.glob("./*.test.ts")));
  expect(modules.length).toBeGreaterThan(0);
  expect(modules.filter((module) => !tests.has(module.replace(/\.ts$/, ".test.ts")))).toEqual([]);
});
