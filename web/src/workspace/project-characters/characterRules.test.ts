import { describe, expect, it } from "vitest";
import type { ProjectCharacter } from "../../api/models";
import { changesOf, characterStatusLabel, formOf, formProblem } from "./characterRules";

const character = (extra: Partial<ProjectCharacter>): ProjectCharacter => ({
  id: 1,
  name: "Wen",
  ...extra,
});

describe("characterStatusLabel", () => {
  it.each([
    [{ imageStatus: "pending", source: "upload" }, "drama:characters.generating"],
    [{ imageStatus: "failed_credits", role: "protagonist" }, "drama:characters.failed"],
    [
      { imageStatus: "done", source: "upload", role: "protagonist" },
      "drama:characters.uploadSource",
    ],
    [{ imageStatus: "done", role: "protagonist" }, "drama:characters.protagonist"],
    [{ imageStatus: "done" }, "drama:characters.supporting"],
  ])("%j", (extra, key) => {
    expect(characterStatusLabel(character(extra))).toBe(key);
  });
});

describe("the character form", () => {
  it("fills blanks with the defaults and round-trips the voice", () => {
    const form = formOf(character({ voiceId: "husky" }));
    expect(form).toEqual({
      name: "Wen",
      description: "",
      gender: "neutral",
      age: "",
      voice: "style:husky",
    });
    expect(changesOf({ ...form, name: " Wen Li ", description: " quiet " })).toEqual({
      age: null,
      description: "quiet",
      gender: "neutral",
      name: "Wen Li",
      voiceId: "husky",
    });
    expect(changesOf({ ...form, voice: "", age: "teen" })).toMatchObject({
      age: "teen",
      voiceId: null,
    });
  });

  it.each([
    [{ name: " ", description: "x" }, "drama:cast.create.needName"],
    [{ name: "x", description: " " }, "drama:cast.create.needDesc"],
    [{ name: "x", description: "y" }, null],
  ])("%j", (fields, problem) => {
    expect(formProblem({ gender: "neutral", age: "", voice: "", ...fields })).toBe(problem);
  });
});
