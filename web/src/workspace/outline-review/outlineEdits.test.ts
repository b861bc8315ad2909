import { describe, expect, it } from "vitest";
import type { CastCharacter } from "../../api/types";
import {
  castableRoster,
  mergedUp,
  renumbered,
  skipped,
  takenElsewhere,
  userEndingOf,
  waitingLogline,
} from "./outlineEdits";

const ep = (episodeNo: number, synopsis: string, title = `T${episodeNo}`) => ({
  episodeNo,
  title,
  synopsis,
});

describe("outline changes", () => {
  it("merges an episode into the one before, joining the synopses, and renumbers", () => {
    const merged = renumbered(mergedUp([ep(1, "A"), ep(2, "B"), ep(3, "C")], 1));
    expect(merged).toEqual([ep(1, "A\nB", "T1"), ep(2, "C", "T3")]);
  });

  it.each([
    ["", "B", "B"],
    ["A", "  ", "A"],
  ])("leaves an empty synopsis out of a merge (%j + %j)", (first, second, joined) => {
    expect(mergedUp([ep(1, first), ep(2, second)], 1)[0].synopsis).toBe(joined);
  });

  it("skips an episode but never the last one", () => {
    expect(skipped([ep(1, "A"), ep(2, "B")], 0)).toEqual([ep(2, "B")]);
    expect(skipped([ep(1, "A")], 0)).toBeNull();
  });

  it("sends trimmed texts", () => {
    expect(renumbered([ep(4, " x ", "  Title  ")])).toEqual([ep(1, "x", "Title")]);
  });
});

describe("casting", () => {
  const cast = (id: number, extra: Partial<CastCharacter> = {}): CastCharacter => ({
    id,
    name: `C${id}`,
    kind: "human",
    imageStatus: "done",
    imageUrl: "https://cdn.test/c.jpg",
    ...extra,
  });

  it("offers only the user's own kept characters with a finished portrait", () => {
    const roster = castableRoster([
      cast(1),
      cast(2, { source: "system" }),
      cast(3, { archived: true }),
      cast(4, { imageStatus: "pending" }),
      cast(5, { imageUrl: " " }),
    ]);
    expect(roster.map((c) => c.id)).toEqual([1]);
  });

  it("disables a cast character for everyone but the one it plays", () => {
    const story = [
      { id: 10, name: "Lead", castCharacterId: 1 },
      { id: 11, name: "Friend", castCharacterId: null },
    ];
    expect([...takenElsewhere(story, 11)]).toEqual([1]);
    expect([...takenElsewhere(story, 10)]).toEqual([]);
  });
});

describe("ending and waiting texts", () => {
  it.each([
    [{ endingChoice: "ai", endingText: "x" }, undefined],
    [{ endingChoice: "mine", endingText: "   " }, undefined],
    [{ endingChoice: "mine", endingText: " They marry. " }, "They marry."],
    [{ endingChoice: "mine", endingText: "e".repeat(250) }, "e".repeat(200)],
  ] as const)("%j", (settings, ending) => {
    expect(userEndingOf(settings)).toBe(ending);
  });

  it("collapses blanks and cuts the waiting logline at 160", () => {
    expect(waitingLogline("a  b\n\nc")).toBe("a b c");
    expect(waitingLogline("x".repeat(161))).toBe(`${"x".repeat(160)}…`);
  });
});
