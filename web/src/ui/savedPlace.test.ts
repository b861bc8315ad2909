import { describe, expect, it } from "vitest";
import { savedPlaceOf } from "./savedPlace";

describe("savedPlaceOf", () => {
  it.each([
    ["/home/mira/Downloads/Night Shift-EP07.mp4", "Night Shift-EP07.mp4", "/home/mira/Downloads"],
    ["/clip.mp4", "clip.mp4", "/"],
    ["C:\\Users\\mira\\clip.mp4", "clip.mp4", "C:\\Users\\mira"],
    ["clip.mp4", "clip.mp4", ""],
  ])("%s is %s in %j", (path, file, folder) => {
    expect(savedPlaceOf(path)).toEqual({ file, folder });
  });
});
