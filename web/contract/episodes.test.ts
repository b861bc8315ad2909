import { beforeAll, describe, expect, it } from "vitest";
import {
  getEpisode,
  getStoryboardVersions,
  postEpisodeAssemble,
  quoteEpisodeMedia,
  startEpisodeMedia,
} from "../src/api/endpoints/episodes";
import { getProject } from "../src/api/endpoints/projects";
import { episodeFromCloud } from "../src/api/mappers";
import type { ProjectDetail } from "../src/api/models";
import { writtenDrama } from "./drama";
import { freshSession, readUntil, storedFile } from "./service";

let drama: ProjectDetail;
let projectId: number;
let episodeId: number;

beforeAll(async () => {
  await freshSession();
  drama = await writtenDrama();
  projectId = drama.project.id;
  episodeId = drama.episodes[0]!.id;
});

const readProject = () => getProject(projectId);

describe("episodes and media", () => {
  it("a written episode reads into shots waiting for their frames", async () => {
    const detail = await getEpisode(episodeId);
    const episode = episodeFromCloud(detail.episode, detail.storyboards);
    expect(episode.remoteId).toBe(episodeId);
    expect(episode.shots.length).toBeGreaterThanOrEqual(4);
    expect(episode.shots.map((shot) => shot.boardNo)).toEqual(
      episode.shots.map((_, index) => index + 1),
    );
    expect(episode.shots.every((shot) => shot.status === "empty")).toBe(true);
  });

  it("frames, then videos, are quoted and made, each kept as a version", async () => {
    for (const phase of ["image", "video"] as const) {
      const quote = await quoteEpisodeMedia(projectId, episodeId, phase);
      expect(quote).toMatchObject({ estimate: expect.any(Number), shots: expect.any(Number) });
      expect(quote.estimate).toBeGreaterThan(0);
      await startEpisodeMedia(projectId, episodeId, phase);
      const key = phase === "image" ? "imageStatus" : "videoStatus";
      await readUntil(readProject, (detail) =>
        detail.storyboards.every((board) => board[key] === "done"),
      );
    }
    const detail = await getEpisode(episodeId);
    for (const board of detail.storyboards) {
      for (const kind of ["image", "video"] as const) {
        const versions = await getStoryboardVersions(board.id, kind);
        expect(versions.length).toBe(1);
        expect(versions[0]).toMatchObject({ id: expect.any(Number), isActive: true });
        expect(versions[0]!.url).toMatch(/^https:\/\//);
      }
    }
  });

  it("the assembled episode is an MP4 file under an .mp4 name", async () => {
    await postEpisodeAssemble(episodeId, {
      bgm: null,
      narrationCards: false,
      subtitles: true,
      transition: "cut",
    });
    const detail = await readUntil(readProject, (read) =>
      read.episodes.some((e) => e.id === episodeId && e.assemblyStatus === "done"),
    );
    const cut = detail.episodes.find((e) => e.id === episodeId)!;
    const url = String(cut.assembledVideoUrl);
    expect(url).toMatch(/\.mp4$/);
    expect((await storedFile(url)).subarray(4, 8).toString("latin1")).toBe("ftyp");
    expect(cut.subtitleVtt).toMatch(/^WEBVTT/);
  });
});
