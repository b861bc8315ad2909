import { describe, expect, it } from "vitest";
import { SorvantaApiError, type WorkspaceShot } from "../../api";
import { dialogueLinesOf, mediaFailureOf, savedLines, videoRequestBody } from "./shotRules";

const shot = (extra: Partial<WorkspaceShot> = {}): WorkspaceShot => ({
  id: "s1",
  remoteId: 11,
  boardNo: 1,
  title: "Station",
  scene: "Rain on the glass",
  durationSec: 7,
  framing: "wide",
  movement: "fixed",
  status: "needs_review",
  visual: "",
  imageUrl: "https://media.example/1.jpg",
  ...extra,
});

describe("dialogue lines", () => {
  it("splits a plain dialogue at the first colon unless it leads the line", () => {
    const lines = dialogueLinesOf(
      shot({ dialogue: "Mia: Hello\n\n：Oops\nNarrator：Night falls" }),
    );
    expect(lines).toEqual([
      { speaker: "Mia", text: "Hello" },
      { speaker: "", text: "：Oops" },
      { speaker: "Narrator", text: "Night falls" },
    ]);
  });

  it("keeps the shot's own lines and drops blank ones on save", () => {
    const own = [
      { speaker: " Wen ", text: " Who? " },
      { speaker: "Lan", text: "   " },
    ];
    expect(dialogueLinesOf(shot({ dialogueLines: own, dialogue: "ignored: yes" }))).toEqual(own);
    expect(savedLines(own)).toEqual([{ speaker: "Wen", text: "Who?" }]);
  });
});

describe("video request", () => {
  it.each([
    { durationSec: 7, videoUrl: null, duration: 7, regenerate: false },
    {
      durationSec: 0,
      videoUrl: "https://media.example/1.webm",
      duration: undefined,
      regenerate: true,
    },
  ])("a shot of $durationSec s", ({ durationSec, videoUrl, duration, regenerate }) => {
    const body = videoRequestBody(shot({ durationSec, videoUrl }), {
      videoAudio: true,
      videoProvider: "standard",
      videoResolution: "720p",
    });
    expect(body).toEqual({
      audio: true,
      duration,
      provider: "standard",
      regenerate,
      resolution: "720p",
    });
    expect(JSON.parse(JSON.stringify(body))).not.toHaveProperty(duration ? "none" : "duration");
  });
});

describe("media failures", () => {
  it.each([
    [new SorvantaApiError("Already running", 2), { kind: "busy" }],
    [
      new SorvantaApiError("wait", 409, { reason: "cast_pending" }),
      { kind: "error", key: "drama:errors.castPending" },
    ],
    [
      new SorvantaApiError("no", 422, { reason: "realface_engine" }),
      { kind: "error", key: "drama:errors.realfaceBody" },
    ],
    [
      new SorvantaApiError("Not enough credits", 402),
      { kind: "error", text: "Not enough credits" },
    ],
    [new Error(""), { kind: "error", key: "drama:common.netRetry" }],
  ])("%s", (error, expected) => {
    expect(mediaFailureOf(error)).toEqual(expected);
  });
});
