import { describe, expect, it } from "vitest";
import { buildCreateProjectBody, type CreationRequest } from "./createProject";

const idea: CreationRequest = {
  idea: "  A lighthouse keeper adopts a robot gull.  ",
  format: "Short film",
  aspectRatio: "9:16",
  artStyle: "anime",
  inputType: "idea",
  language: "ja",
  mode: "interactive",
  episodeLength: "short",
  workflow: "step",
  videoResolution: "720p",
};

const document = {
  docId: "doc-1",
  episodeLengths: ["short", "long"],
  fileName: "a.txt",
  mapping: [[0, 1], [2]],
};

const build = (change: Partial<CreationRequest>) =>
  buildCreateProjectBody({ ...idea, ...change }, "en", "desktop-key");

describe("buildCreateProjectBody", () => {
  it("builds the whole body of an idea", () => {
    expect(build({})).toEqual({
      artStyle: "anime",
      autoPilot: false,
      deepScript: false,
      episodeLength: "short",
      genMedia: false,
      idempotencyKey: "desktop-key",
      inputType: "idea",
      inputText: "A lighthouse keeper adopts a robot gull.",
      lang: "ja",
      mode: "interactive",
      soundMode: "dubbed",
      videoAudio: false,
      videoRatio: "9:16",
      videoResolution: "720p",
      workflow: "step",
    });
  });

  it.each<[string, Partial<CreationRequest>, Record<string, unknown>, string[]]>([
    ["a blank idea still sends its text", { idea: "   " }, { inputText: "" }, []],
    [
      "a novel without a document sends the notes as the novel",
      { inputType: "novel", idea: "  notes  " },
      { novelText: "notes", mode: "oneshot" },
      ["inputText", "docId"],
    ],
    [
      "a novel with a document and blank notes",
      { inputType: "novel", idea: "  ", document },
      {
        docId: "doc-1",
        episodeLengths: ["short", "long"],
        mapping: [[0, 1], [2]],
        mode: "oneshot",
      },
      ["inputText", "novelText", "storyFormat"],
    ],
    [
      "a novel with a document and notes",
      { inputType: "novel", idea: " keep the twist ", document },
      { docId: "doc-1", inputText: "keep the twist" },
      ["novelText"],
    ],
    [
      "auto mode without a workflow",
      { creationMode: "auto", workflow: undefined },
      { workflow: "auto", genMedia: true, autoPilot: true, storyFormat: "standalone" },
      [],
    ],
    [
      "adapt mode without an input type",
      { creationMode: "adapt", inputType: undefined },
      { inputType: "novel", novelText: idea.idea.trim() },
      [],
    ],
    [
      "a story format only when the request has one",
      { storyFormat: "serial" },
      { storyFormat: "serial" },
      [],
    ],
    ["no story format without a creation mode", { format: "Series" }, {}, ["storyFormat"]],
    [
      "a series through a creation mode",
      { creationMode: "director", format: "Series" },
      { storyFormat: "serial" },
      [],
    ],
    [
      "the first four cast ids of an interactive story",
      { castCharacterIds: [1, 2, 3, 4, 5] },
      { castCharacterIds: [1, 2, 3, 4] },
      [],
    ],
    [
      "no cast ids for one path",
      { mode: "oneshot", castCharacterIds: [1, 2] },
      { mode: "oneshot" },
      ["castCharacterIds"],
    ],
    ["no cast ids when the list is empty", { castCharacterIds: [] }, {}, ["castCharacterIds"]],
    ["a collection", { collectionId: 12 }, { collectionId: 12 }, []],
    ["no collection", { collectionId: null }, {}, ["collectionId"]],
    ["the engine sound", { soundMode: "engine" }, { soundMode: "engine", videoAudio: true }, []],
    [
      "the fallbacks of a bare request",
      {
        language: undefined,
        mode: undefined,
        episodeLength: undefined,
        videoResolution: undefined,
      },
      { lang: "en", mode: "interactive", episodeLength: "short", videoResolution: "480p" },
      [],
    ],
  ])("%s", (_, change, expected, absent) => {
    const body = build(change);
    expect(body).toMatchObject(expected);
    for (const key of absent) expect(body).not.toHaveProperty(key);
  });
});
