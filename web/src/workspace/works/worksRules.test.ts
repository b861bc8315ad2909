import { describe, expect, it } from "vitest";
import { exportTargetsOf } from "../../api";
import type { WorkspaceEpisode, WorkspaceProject } from "../../api/models";
import type { ClipTask, ClipTaskStatus } from "../../api/types";
import {
  mergeClipHistory,
  mergeWorks,
  typeCounts,
  visibleWorks,
  type StatusFilter,
} from "./worksRules";

const clip = (
  id: number,
  status: ClipTaskStatus,
  createdAt = "2026-12-10T10:00:00Z",
): ClipTask => ({
  id,
  type: "image_to_video",
  status,
  createdAt,
});

function project(id: string, fields: Partial<WorkspaceProject> = {}): WorkspaceProject {
  return {
    id,
    remoteId: 1,
    origin: "cloud",
    title: id,
    logline: "",
    status: "draft",
    format: "Series",
    aspectRatio: "9:16",
    updatedAtMs: 0,
    progress: 0,
    cover: "noir",
    episodes: [],
    ...fields,
  };
}

const ids = (list: readonly ClipTask[]) => list.map((entry) => `${entry.id}:${entry.status}`);

describe("mergeClipHistory", () => {
  it.each([
    {
      name: "a finished clip never goes back to running",
      current: [clip(1, 2)],
      incoming: [clip(1, 1)],
      front: true,
      expected: ["1:2"],
    },
    {
      name: "a failed clip stays failed",
      current: [clip(1, -1)],
      incoming: [clip(1, 0)],
      front: true,
      expected: ["1:-1"],
    },
    {
      name: "a running clip takes the finished state",
      current: [clip(1, 1)],
      incoming: [clip(1, 2)],
      front: true,
      expected: ["1:2"],
    },
    {
      name: "page 1 goes in front",
      current: [clip(1, 2)],
      incoming: [clip(2, 2)],
      front: true,
      expected: ["2:2", "1:2"],
    },
    {
      name: "later pages go behind",
      current: [clip(1, 2)],
      incoming: [clip(2, 2)],
      front: false,
      expected: ["1:2", "2:2"],
    },
  ])("$name", ({ current, incoming, front, expected }) => {
    expect(ids(mergeClipHistory(current, incoming, null, new Set(), front))).toEqual(expected);
  });

  it("never brings back a removed id, not even as the followed task", () => {
    const merged = mergeClipHistory(
      [clip(1, 2)],
      [clip(3, 2), clip(1, 2)],
      clip(3, 1),
      new Set([3]),
      true,
    );
    expect(ids(merged)).toEqual(["1:2"]);
  });

  it("puts the followed task first in its latest known version", () => {
    const merged = mergeClipHistory([clip(1, 2), clip(5, 2)], [], clip(5, 1), new Set(), true);
    expect(ids(merged)).toEqual(["5:2", "1:2"]);
    expect(ids(mergeClipHistory([], [], clip(5, 0), new Set(), true))).toEqual(["5:0"]);
  });

  it("rebuilt from the pages alone, drops what they no longer list", () => {
    const merged = mergeClipHistory(
      [clip(1, 2), clip(2, 2)],
      [clip(2, 1)],
      null,
      new Set(),
      true,
      false,
    );
    expect(ids(merged)).toEqual(["2:2"]);
  });
});

describe("mergeWorks", () => {
  it("sorts dramas and clips newest first, keeping dramas first on equal times", () => {
    const items = mergeWorks(
      [
        project("old", { updatedAtMs: Date.parse("2026-12-01T00:00:00Z") }),
        project("same", { updatedAtMs: Date.parse("2026-12-05T00:00:00Z") }),
      ],
      [
        clip(7, 2, "2026-12-05T00:00:00Z"),
        clip(8, 2, "not a date"),
        clip(9, 2, "2026-12-09T00:00:00Z"),
      ],
    );
    expect(items.map((item) => (item.kind === "drama" ? item.project.id : item.clip.id))).toEqual([
      9,
      "same",
      7,
      "old",
      8,
    ]);
  });
});

describe("visibleWorks", () => {
  const works = mergeWorks(
    [
      project("busy", { status: "working" }),
      project("done", { status: "finished" }),
      project("rev", { status: "review" }),
    ],
    [clip(1, 0), clip(2, 1), clip(3, 2), clip(4, -1)],
  );
  const shown = (type: "all" | "drama" | "clip" | "collections", status: StatusFilter) =>
    visibleWorks(works, type, status)
      .map((item) => (item.kind === "drama" ? item.project.id : String(item.clip.id)))
      .sort();

  it.each([
    ["all", "all", ["1", "2", "3", "4", "busy", "done", "rev"]],
    ["all", "working", ["1", "2", "busy"]],
    ["drama", "all", ["busy", "done", "rev"]],
    ["drama", "review", ["rev"]],
    ["drama", "finished", ["done"]],
    ["clip", "all", ["1", "2", "3", "4"]],
    ["collections", "all", []],
  ] as const)("%s with %s", (type, status, expected) => {
    expect(shown(type, status)).toEqual(expected);
  });
});

describe("typeCounts", () => {
  const base = {
    projects: 2,
    clips: 50,
    connected: true,
    moreHistory: true,
    collections: 3,
    collectionsLoading: false,
    collectionsError: false,
  };
  it.each([
    ["more pages", base, { all: "52+", drama: "2", clip: "50+", collections: "3" }],
    [
      "all loaded",
      { ...base, moreHistory: false },
      { all: "52", drama: "2", clip: "50", collections: "3" },
    ],
    [
      "signed out",
      { ...base, clips: 0, moreHistory: false, connected: false },
      { all: "2", drama: "2", clip: "—", collections: "—" },
    ],
    ["collections loading", { ...base, collectionsLoading: true }, { collections: "…" }],
    ["collections failed", { ...base, collectionsError: true }, { collections: "—" }],
  ])("%s", (_, input, expected) => {
    expect(typeCounts(input)).toMatchObject(expected);
  });
});

describe("exportTargetsOf", () => {
  const episode = (no: number, fields: Partial<WorkspaceEpisode>): WorkspaceEpisode => ({
    id: `e${no}`,
    episodeNo: no,
    title: "",
    synopsis: "",
    steps: [],
    shots: [],
    durationSec: 0,
    ...fields,
  });

  it("offers the script, then each assembled episode in order", () => {
    const targets = exportTargetsOf(
      project("p", {
        status: "review",
        episodes: [
          episode(1, { assembledVideoUrl: "https://cos.test/1.mp4" }),
          episode(2, { remoteStatus: "done", assembledVideoUrl: "  " }),
          episode(3, { assembledVideoUrl: "https://cos.test/3.mp4" }),
        ],
      }),
    );
    expect(targets.map((target) => target.id)).toEqual(["pdf-p", "video-e1", "video-e3"]);
  });

  it("offers nothing for a draft without written or assembled episodes", () => {
    expect(exportTargetsOf(project("p", { episodes: [episode(1, {})] }))).toEqual([]);
  });
});
