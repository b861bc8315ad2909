import { describe, expect, it } from "vitest";
import type { ClipTask, ClipTaskStatus } from "../api/types";
import { followedClipAfterRemoval, followedClipAfterUpdate } from "./followedClip";

const task = (id: number, status: ClipTaskStatus): ClipTask => ({
  id,
  type: "image_to_video",
  status,
});

describe("the followed clip", () => {
  it.each([
    { kept: task(1, 0), update: task(1, 1), status: 1 },
    { kept: task(1, 1), update: task(1, 2), status: 2 },
    { kept: task(1, 2), update: task(1, 1), status: 2 },
    { kept: task(1, -1), update: task(1, 0), status: -1 },
    { kept: task(1, 1), update: task(2, 2), status: 1 },
  ])(
    "kept $kept.status, read $update.status of task $update.id: $status",
    ({ kept, update, status }) => {
      expect(followedClipAfterUpdate(kept, update)?.status).toBe(status);
    },
  );

  it("nothing followed stays nothing; a removal forgets only that task", () => {
    expect(followedClipAfterUpdate(null, task(1, 2))).toBeNull();
    expect(followedClipAfterRemoval(task(1, 2), 2)).toEqual(task(1, 2));
    expect(followedClipAfterRemoval(task(1, 2), 1)).toBeNull();
  });
});
