import { describe, expect, it } from "vitest";
import type { TemplateFeedItem } from "../../api/types";
import { castKeyFor, castIdempotencyKey, openingCastKey, type CastOrder } from "./castKey";
import { playableEpisodes, playableOf } from "./episodes";
import {
  feedKeyAction,
  moveTarget,
  restingWheel,
  wheelStep,
  type WheelState,
} from "./feedNavigation";
import { castPriceAt, positiveOrNull, showcasePrice } from "./pricing";

const drama = (extra: Partial<TemplateFeedItem>): TemplateFeedItem => ({
  kind: "drama",
  id: 7,
  ...extra,
});
const episode = (
  episodeNo: number,
  videoUrl = `https://media.sorvanta.test/e${episodeNo}.mp4`,
) => ({
  episodeNo,
  title: `Episode ${episodeNo}`,
  videoUrl,
});

describe("prices", () => {
  it("reads positive numbers only", () => {
    const cases: [unknown, number | null][] = [
      [12, 12],
      ["30", 30],
      [0, null],
      [-4, null],
      [Number.POSITIVE_INFINITY, null],
      ["", null],
      [null, null],
      [true, null],
    ];
    for (const [value, expected] of cases)
      expect(positiveOrNull(value), String(value)).toBe(expected);
  });

  it("prices a re-cast from the episode 1 entry, else the per-tier fallbacks", () => {
    const fallback = {
      castPerEpisodeByTier: { standard: 40, hd: 80 },
      castPerEpisodeMemberByTier: { standard: 32, hd: 90 },
    };
    const cases: [
      Partial<TemplateFeedItem>,
      string,
      [number | null, number | null, number | null],
    ][] = [
      [
        { castCreditsByEpisode: [{ episodeNo: 1, standard: 30, standardMember: 25 }] },
        "standard",
        [30, 25, 25],
      ],
      [
        { castCreditsByEpisode: [{ episodeNo: 1, standard: 30, standardMember: 35 }] },
        "standard",
        [30, null, 30],
      ],
      // Episode 1 wins over an earlier element; without it the first element counts.
      [
        {
          castCreditsByEpisode: [
            { episodeNo: 2, standard: 50 },
            { episodeNo: 1, standard: 30 },
          ],
        },
        "standard",
        [30, null, 30],
      ],
      [{ castCreditsByEpisode: [{ episodeNo: 3, hd: 60, hdMember: 48 }] }, "hd", [60, 48, 48]],
      [{ ...fallback }, "standard", [40, 32, 32]],
      [{ ...fallback }, "hd", [80, null, 80]],
      // An entry without the tier takes the list price from the fallback but never its member price.
      [
        { ...fallback, castCreditsByEpisode: [{ episodeNo: 1, hd: 70 }] },
        "standard",
        [40, null, 40],
      ],
      [{}, "cinema", [null, null, null]],
    ];
    for (const [extra, tier, [list, member, payable]] of cases) {
      expect(castPriceAt(drama(extra), tier), JSON.stringify(extra)).toEqual({
        list,
        member,
        payable,
      });
    }
  });

  it("shows a clip's own price and a drama's standard re-cast on the feed", () => {
    const clip: TemplateFeedItem = { kind: "clip", id: 3, credits: 100, creditsMember: 90 };
    expect(showcasePrice(clip)).toEqual({ list: 100, member: 90, payable: 90 });
    expect(showcasePrice({ ...clip, creditsMember: 100 })).toEqual({
      list: 100,
      member: null,
      payable: 100,
    });
    expect(showcasePrice({ ...clip, credits: undefined })).toEqual({
      list: null,
      member: null,
      payable: null,
    });
    expect(showcasePrice(drama({ castPerEpisodeByTier: { standard: 40 } })).payable).toBe(40);
  });
});

describe("playable episodes", () => {
  it("plays from episode 1 up to the first gap", () => {
    const numbers = (item: TemplateFeedItem) => playableEpisodes(item).map((e) => e.episodeNo);
    expect(numbers(drama({ episodes: [episode(2), episode(4), episode(1)] }))).toEqual([1, 2]);
    expect(numbers(drama({ episodes: [episode(3), episode(2)] }))).toEqual([2]);
    expect(
      numbers(drama({ episodes: [episode(2)], videoUrl: " https://media.sorvanta.test/own.mp4 " })),
    ).toEqual([1, 2]);
    expect(numbers(drama({ episodes: [episode(1, "  "), episode(1.5), episode(0)] }))).toEqual([]);
    expect(numbers(drama({}))).toEqual([]);
  });

  it("keeps the first entry of a number and trims addresses", () => {
    const played = playableEpisodes(
      drama({
        episodes: [episode(1, " https://a.test/1.mp4 "), episode(1, "https://a.test/other.mp4")],
      }),
    );
    expect(played).toEqual([{ episodeNo: 1, title: "Episode 1", uri: "https://a.test/1.mp4" }]);
    expect(playableEpisodes(drama({ videoUrl: "https://a.test/own.mp4" }))).toEqual([
      { episodeNo: 1, uri: "https://a.test/own.mp4" },
    ]);
  });

  it("gives a clip its one video", () => {
    expect(playableOf({ kind: "clip", id: 1, videoUrl: " https://a.test/c.mp4" })).toEqual([
      { episodeNo: 1, uri: "https://a.test/c.mp4" },
    ]);
    expect(playableOf({ kind: "clip", id: 1, videoUrl: "" })).toEqual([]);
  });
});

describe("cast order keys", () => {
  it("makes a desktop-cast key per template", () => {
    expect(castIdempotencyKey(12)).toMatch(/^desktop-cast-12-[0-9a-f-]{36}$/);
  });

  it("keeps the key for an identical retry and renews it for a changed order", () => {
    let n = 0;
    const makeKey = (id: number) => `key-${id}-${++n}`;
    const order: CastOrder = {
      templateId: 5,
      photoUrl: "https://cos.test/a.jpg",
      tier: "standard",
      displayName: "Ava",
    };
    let held = openingCastKey(5, makeKey);
    held = castKeyFor(held, order, makeKey);
    expect(held.key).toBe("key-5-1");
    held = castKeyFor(held, { ...order, displayName: " Ava " }, makeKey);
    expect(held.key).toBe("key-5-1");
    for (const change of [
      { tier: "hd" },
      { photoUrl: "https://cos.test/b.jpg" },
      { displayName: "Bo" },
    ]) {
      const before = held.key;
      held = castKeyFor(held, { ...order, ...change }, makeKey);
      expect(held.key, JSON.stringify(change)).not.toBe(before);
      held = castKeyFor(held, order, makeKey);
    }
  });
});

describe("feed navigation", () => {
  const run = (events: [number, number][], start: WheelState = restingWheel) => {
    let state = start;
    const moves: number[] = [];
    for (const [now, deltaY] of events) {
      const outcome = wheelStep(state, { deltaX: 0, deltaY, now });
      state = outcome.state;
      if (outcome.move) moves.push(outcome.move);
    }
    return { moves, state };
  };

  it("moves once per gesture", () => {
    expect(
      run([
        [0, 30],
        [100, 20],
      ]).moves,
    ).toEqual([1]);
    expect(
      run([
        [0, -30],
        [100, -20],
      ]).moves,
    ).toEqual([-1]);
    expect(
      run([
        [0, 30],
        [200, 30],
      ]).moves,
    ).toEqual([]);
    // A stream of events less than 180 ms apart is swallowed after the move.
    const stream: [number, number][] = [
      [0, 30],
      [100, 20],
    ];
    for (let t = 250; t < 2000; t += 150) stream.push([t, 60]);
    expect(run(stream).moves).toEqual([1]);
    // Once the stream pauses, the next event counts again.
    expect(run([...stream, [stream.at(-1)![0] + 200, 60]]).moves).toEqual([1, 1]);
    // With no further event the lock ends 420 ms after the move.
    expect(
      run([
        [0, 50],
        [410, 50],
      ]).moves,
    ).toEqual([1]);
    expect(
      run([
        [0, 50],
        [420, 50],
      ]).moves,
    ).toEqual([1, 1]);
  });

  it("leaves small and sideways deltas to the page", () => {
    expect(wheelStep(restingWheel, { deltaX: 0, deltaY: 1, now: 0 }).consumed).toBe(false);
    expect(wheelStep(restingWheel, { deltaX: 80, deltaY: 60, now: 0 }).consumed).toBe(false);
    expect(wheelStep(restingWheel, { deltaX: 10, deltaY: 60, now: 0 })).toMatchObject({
      consumed: true,
      move: 1,
    });
  });

  it("reads arrows and m unless typed into a field or with a modifier", () => {
    const key = (k: string, extra: Partial<Parameters<typeof feedKeyAction>[0]> = {}) =>
      feedKeyAction({
        key: k,
        metaKey: false,
        ctrlKey: false,
        altKey: false,
        target: document.body,
        ...extra,
      });
    expect([key("ArrowDown"), key("ArrowUp"), key("m"), key("M"), key("x")]).toEqual([
      "next",
      "previous",
      "mute",
      "mute",
      null,
    ]);
    expect(key("ArrowDown", { ctrlKey: true })).toBeNull();
    expect(key("ArrowDown", { altKey: true })).toBeNull();
    for (const tag of ["input", "textarea", "select"]) {
      expect(key("m", { target: document.createElement(tag) }), tag).toBeNull();
    }
    const editable = document.createElement("div");
    editable.setAttribute("contenteditable", "true");
    document.body.append(editable);
    expect(key("ArrowUp", { target: editable })).toBeNull();
    editable.remove();
  });

  it("stays within the list", () => {
    const keys = ["clip-1", "drama-2", "clip-3"];
    expect(moveTarget(keys, "clip-3", 1)).toBeNull();
    expect(moveTarget(keys, "clip-1", -1)).toBeNull();
    expect(moveTarget(keys, "drama-2", 1)).toBe("clip-3");
    expect(moveTarget(keys, "gone", 1)).toBe("drama-2");
    expect(moveTarget([], "", 1)).toBeNull();
  });
});
