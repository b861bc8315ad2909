import { beforeAll, describe, expect, it } from "vitest";
import {
  deleteFeedback,
  getFeedback,
  getFeedbackMessages,
  postFeedback,
  postFeedbackMessages,
} from "../src/api/endpoints/feedback";
import { freshSession } from "./service";

beforeAll(() => freshSession());

describe("feedback", () => {
  it("the demo's tickets and their threads read", async () => {
    const { items } = await getFeedback();
    expect(items.length).toBeGreaterThan(0);
    for (const item of items) {
      expect(item).toMatchObject({
        id: expect.any(Number),
        title: expect.any(String),
        createdAt: expect.any(String),
      });
      // pending, processing, resolved or closed
      expect([0, 1, 2, 3]).toContain(item.status);
      const thread = await getFeedbackMessages(item.id);
      for (const message of thread.items) {
        expect(message).toMatchObject({ id: expect.any(Number), senderType: expect.any(String) });
      }
    }
  });

  it("a report is filed, answered in its thread and deleted", async () => {
    const filed = await postFeedback({
      title: "Subtitles overlap",
      description: "The subtitles cover the lower third.",
      appVersion: "1.0.14",
      type: "bug",
    });
    expect(filed).toMatchObject({ id: expect.any(Number), title: "Subtitles overlap" });
    await postFeedbackMessages(filed.id, { content: "It happens on 9:16 only." });
    const thread = await getFeedbackMessages(filed.id);
    expect(thread.items.map((message) => message.content)).toContain("It happens on 9:16 only.");
    await deleteFeedback(filed.id);
    expect((await getFeedback()).items.map((item) => item.id)).not.toContain(filed.id);
  });
});
