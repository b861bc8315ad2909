import { beforeAll, describe, expect, it } from "vitest";
import {
  getAllProjects,
  getEpisodeCostEstimate,
  getProject,
  getRecentlyDeleted,
  postProjectExportPdf,
} from "../src/api/endpoints/projects";
import { projectFromCloud, projectFromDetail } from "../src/api/mappers";
import { outlinedDrama, writtenDrama } from "./drama";
import { freshSession, storedFile } from "./service";

beforeAll(() => freshSession());

describe("projects", () => {
  it("the demo's project list reads into workspace projects", async () => {
    const projects = (await getAllProjects()).map(projectFromCloud);
    expect(projects.length).toBeGreaterThan(3);
    for (const project of projects) {
      expect(project.remoteId).toEqual(expect.any(Number));
      expect(project.title).not.toBe("");
      expect(["draft", "working", "review", "finished"]).toContain(project.status);
    }
  });

  it("every listed project's detail reads into episodes and shots", async () => {
    for (const listed of await getAllProjects()) {
      const project = projectFromDetail(await getProject(listed.id));
      expect(project.remoteId).toBe(listed.id);
      for (const episode of project.episodes) {
        expect(episode.remoteId).toEqual(expect.any(Number));
        for (const shot of episode.shots) expect(shot.boardNo).toBeGreaterThan(0);
      }
    }
  });

  it.each([
    ["en", "interactive", "First Light"],
    ["ja", "interactive", "はじまりの光"],
    ["hans", "interactive", "第一缕光"],
    ["de", "interactive", "Erstes Licht"],
    ["ja", "oneshot", "一夜かぎり"],
  ] as const)(
    "a %s %s creation's outline is written in its language",
    async (lang, mode, first) => {
      const detail = await outlinedDrama(lang, mode);
      const project = projectFromDetail(detail);
      expect(project.language).toBe(lang);
      expect(project.outline?.[0]?.title).toBe(first);
      expect(detail.characters?.length).toBeGreaterThan(0);
    },
  );

  it("a confirmed outline's scripts export as a PDF in the project's fonts", async () => {
    const written = await writtenDrama("ja");
    const id = written.project.id;
    expect(written.episodes[0]?.content).toContain("夜明け前");
    const { url } = await postProjectExportPdf(id);
    const pdf = (await storedFile(url)).toString("latin1");
    expect(pdf.startsWith("%PDF-")).toBe(true);
    expect(pdf).toContain("NotoSansCJKjp-Bold");
  });

  it("the recently deleted bin and the cost estimate read", async () => {
    const { list } = await getRecentlyDeleted();
    expect(list.length).toBeGreaterThan(0);
    for (const entry of list) expect(entry).toMatchObject({ id: expect.any(Number) });
    const estimate = await getEpisodeCostEstimate({
      mode: "interactive",
      episodeLength: "short",
      videoResolution: "480p",
    });
    expect(estimate.estimate).toBeGreaterThan(0);
  });
});
