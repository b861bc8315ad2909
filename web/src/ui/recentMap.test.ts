import { describe, expect, it } from "vitest";
import { RecentMap } from "./recentMap";

describe("RecentMap", () => {
  it("keeps the most recently set or read entries up to its limit and forgets the oldest", () => {
    const map = new RecentMap<number, string>(3);
    for (const key of [1, 2, 3]) map.set(key, `v${key}`);
    expect(map.get(1)).toBe("v1");
    map.set(4, "v4");
    expect(map.size).toBe(3);
    expect(map.has(2)).toBe(false);
    expect([1, 3, 4].map((key) => map.get(key))).toEqual(["v1", "v3", "v4"]);
    map.set(3, "new");
    map.set(5, "v5");
    expect(map.has(1)).toBe(false);
    expect(map.get(3)).toBe("new");
  });

  it("holds no more than its limit however many keys pass through it", () => {
    const map = new RecentMap<number, boolean>(50);
    for (let key = 0; key < 10_000; key++) map.set(key, true);
    expect(map.size).toBe(50);
    expect(map.has(9_999) && map.has(9_950) && !map.has(9_949)).toBe(true);
  });
});
