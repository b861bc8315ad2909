const isPlainRecord = (value: unknown): value is Record<string, unknown> => {
  if (typeof value !== "object" || value === null || Array.isArray(value)) return false;
  const prototype: unknown = Object.getPrototypeOf(value);
  return prototype === Object.prototype || prototype === null;
};

function keepUnchangedItems<T>(previous: readonly T[], next: readonly T[]): readonly T[] {
  const merged = next.map((item, index) =>
    index < previous.length ? merge(previous[index], item) : item,
  );
  const same =
    merged.length === previous.length && merged.every((item, index) => item === previous[index]);
  return same ? previous : merged;
}

function keepUnchangedFields(
  previous: Record<string, unknown>,
  next: Record<string, unknown>,
): Record<string, unknown> {
  const keys = Object.keys(next);
  let same = keys.length === Object.keys(previous).length;
  const merged: Record<string, unknown> = {};
  for (const key of keys) {
    const had = Object.hasOwn(previous, key);
    merged[key] = had ? merge(previous[key], next[key]) : next[key];
    if (!had || merged[key] !== previous[key]) same = false;
  }
  return same ? previous : merged;
}

function merge<T>(previous: T, next: T): T {
  if (Object.is(previous, next)) return previous;
  if (Array.isArray(previous) && Array.isArray(next)) {
    return keepUnchangedItems(previous, next) as T;
  }
  if (isPlainRecord(previous) && isPlainRecord(next)) {
    return keepUnchangedFields(previous, next) as T;
  }
  return next;
}

/** Each next value merged so far, with the result: merging it into that result again changes nothing. */
const mergedInto = new WeakMap<object, unknown>();

/**
 * The next value of plain data (records, arrays, primitives: what a service answer holds), with
 * every part equal to the previous value's taken from the previous value, and the previous value
 * itself when nothing differs. Publishing the result lets an unchanged answer render nothing and
 * lets memoised parts skip what stayed the same. The same next value (a repeated answer) kept
 * against its own result is answered at once; plain data is never changed in place.
 */
export function keepUnchanged<T>(previous: T, next: T): T {
  if (typeof next !== "object" || next === null) return merge(previous, next);
  if (typeof previous === "object" && previous !== null && mergedInto.get(next) === previous) {
    return previous;
  }
  const result = merge(previous, next);
  mergedInto.set(next, result);
  return result;
}
