import { describe, expect, it, vi } from "vitest";
import { CoverCache } from "./coverCache";

describe("CoverCache", () => {
  it("shares one read per project and answers later askers from the cache", async () => {
    const cache = new CoverCache();
    const read = vi.fn(async (id: number) => `https://cdn.test/${id}.jpg`);
    const [a, b] = await Promise.all([cache.load(1, read), cache.load(1, read)]);
    expect([a, b]).toEqual(["https://cdn.test/1.jpg", "https://cdn.test/1.jpg"]);
    expect(await cache.load(1, read)).toBe("https://cdn.test/1.jpg");
    expect(read).toHaveBeenCalledTimes(1);
  });

  it("remembers a project without a cover, until one is found", async () => {
    const cache = new CoverCache();
    const read = vi.fn(async () => null);
    await cache.load(2, read);
    expect(await cache.load(2, read)).toBeNull();
    expect(read).toHaveBeenCalledTimes(1);
    cache.remember(2, "https://cdn.test/2.jpg");
    expect(cache.known(2)).toBe("https://cdn.test/2.jpg");
  });

  it("remembers the most recently used projects only, up to its limit", async () => {
    const cache = new CoverCache(2);
    cache.remember(1, "https://cdn.test/1.jpg");
    await cache.load(2, async () => null);
    expect(cache.known(1)).toBe("https://cdn.test/1.jpg");
    cache.remember(3, "https://cdn.test/3.jpg");
    expect([1, 2, 3].map((id) => cache.known(id))).toEqual([
      "https://cdn.test/1.jpg",
      undefined,
      "https://cdn.test/3.jpg",
    ]);
  });

  it("forgets a failed read, so a later element asks again", async () => {
    const cache = new CoverCache();
    const read = vi
      .fn()
      .mockRejectedValueOnce(new Error("offline"))
      .mockResolvedValue("https://x.test/c");
    expect(await cache.load(3, read)).toBeNull();
    expect(cache.known(3)).toBeUndefined();
    expect(await cache.load(3, read)).toBe("https://x.test/c");
  });
});
