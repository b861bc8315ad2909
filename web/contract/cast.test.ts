import { beforeAll, describe, expect, it } from "vitest";
import { getCast, getCastAppearances, getCastStyles, postCast } from "../src/api/endpoints/cast";
import { outlinedDrama } from "./drama";
import { freshSession, readUntil } from "./service";

beforeAll(() => freshSession());

describe("cast", () => {
  it("the cast library reads with its limit and tier", async () => {
    const cast = await getCast();
    expect(cast).toMatchObject({ limit: expect.any(Number), tier: expect.any(Number) });
    expect(cast.characters.length).toBeGreaterThan(0);
    for (const member of cast.characters) {
      expect(member).toMatchObject({ id: expect.any(Number), name: expect.any(String) });
      expect(["human", "pet"]).toContain(member.kind);
    }
  });

  it("a new member is drawn, styled and has no appearances yet", async () => {
    const { character } = await postCast({
      age: "adult",
      description: "A baker with flour on her sleeves.",
      gender: "female",
      kind: "human",
      lang: "en",
      name: "Mira",
    });
    expect(character).toMatchObject({ name: "Mira", kind: "human", imageStatus: "pending" });
    const drawn = await readUntil(getCast, ({ characters }) =>
      characters.some((c) => c.id === character.id && c.imageStatus === "done"),
    );
    const portrait = drawn.characters.find((c) => c.id === character.id)!;
    expect(portrait.imageUrl).toMatch(/^https:\/\//);
    for (const style of await getCastStyles(character.id)) {
      expect(style).toMatchObject({
        styleToken: expect.any(String),
        imageStatus: expect.any(String),
      });
    }
    const appearances = await getCastAppearances(character.id);
    expect(appearances.series).toEqual({ episodeCount: 0, projectCount: 0 });
  });

  it("a drama starring a cast member links its lead to that member", async () => {
    const { characters } = await getCast();
    const star = characters.find((c) => c.source !== "system" && c.imageStatus === "done")!;
    const drama = await outlinedDrama("en", "interactive", [star.id]);
    const lead = drama.characters?.[0];
    expect(lead).toMatchObject({ name: star.name, castCharacterId: star.id });
  });
});
