import { beforeAll, describe, expect, it } from "vitest";
import { getCast } from "../src/api/endpoints/cast";
import { getQualityTiers } from "../src/api/endpoints/catalog";
import { getHistory, getTask, postImageToVideo } from "../src/api/endpoints/clips";
import { generationBody } from "../src/workspace/quick-clip/clipRequests";
import { download, freshSession } from "./service";

beforeAll(() => freshSession());

describe("quick clips", () => {
  it("the clip history reads, and a finished clip is an MP4 file", async () => {
    const { list, pagination } = await getHistory();
    expect(pagination.page).toBe(1);
    const finished = list.filter((task) => task.status === 2);
    expect(finished.length).toBeGreaterThan(0);
    for (const task of finished) {
      expect(String(task.resultUrl)).toMatch(/^https:\/\/.+\.mp4$/);
      const video = await download(String(task.resultUrl));
      expect(video.headers["content-type"]).toBe("video/mp4");
      expect(video.body.subarray(4, 8).toString("latin1")).toBe("ftyp");
    }
  });

  it("the page's clip request starts a task, and a second start answers the running one", async () => {
    const { characters } = await getCast();
    const star = characters.find((c) => c.source !== "system" && c.imageStatus === "done");
    expect(star).toBeDefined();
    const { tiers } = await getQualityTiers("clip");
    const tier = tiers[0]!;
    const body = generationBody({
      settings: {
        artStyle: "anime",
        character: star!,
        duration: tier.durations[0]!.seconds,
        lang: "en",
        ratio: "9:16",
        tier: tier.businessResolution || tier.resolution,
      },
      tier,
      template: null,
      prompt: "A cat flips one pancake.",
      engine: "A cat flips one pancake.",
      reference: null,
    });
    const started = await postImageToVideo(body);
    expect(started.inProgress).toBe(false);
    const task = await getTask(started.taskId);
    expect([0, 1]).toContain(task.status);
    expect(await postImageToVideo(body)).toEqual({ inProgress: true, taskId: started.taskId });
    expect((await getHistory()).list.map((entry) => entry.id)).toContain(started.taskId);
  });
});
