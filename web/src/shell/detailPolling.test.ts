import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { SorvantaApiError } from "../api/errors";
import { detailPollInterval, startDetailChain } from "./detailPolling";

beforeEach(() => {
  vi.useFakeTimers();
  vi.setSystemTime(0);
});
afterEach(() => vi.useRealTimers());

function chainWith(options: { generating: boolean[]; deadline?: number; fail?: unknown[] }) {
  const events: string[] = [];
  let reads = 0;
  const stop = startDetailChain({
    read: async () => {
      const index = reads++;
      events.push(`read@${Date.now()}`);
      const failure = options.fail?.shift();
      if (failure) throw failure;
      return options.generating[index] ?? false;
    },
    mayApply: () => true,
    onLoading: () => undefined,
    onDetail: () => undefined,
    isGenerating: (generating) => generating,
    fastPollDeadline: () => options.deadline ?? 0,
    onSettled: () => events.push(`settled@${Date.now()}`),
    onFailure: () => events.push("failed"),
    onReconnecting: (on) => events.push(on ? "reconnecting" : "reconnected"),
  });
  return { events, stop };
}

describe("startDetailChain", () => {
  it("polls every 4 s while generating and settles once with a list sync", async () => {
    const { events } = chainWith({ generating: [true, true, false] });
    await vi.advanceTimersByTimeAsync(20_000);
    expect(events).toEqual(["read@0", "read@4000", "read@8000", "settled@8000"]);
  });

  it("repeats for 45 s after a change even when nothing generates, then settles", async () => {
    const { events } = chainWith({ generating: [], deadline: 45_000 });
    await vi.advanceTimersByTimeAsync(60_000);
    const reads = events.filter((event) => event.startsWith("read"));
    expect(reads[0]).toBe("read@0");
    expect(reads.at(-1)).toBe("read@48000");
    expect(reads).toHaveLength(13);
    expect(events.at(-1)).toBe("settled@48000");
  });

  it.each([
    ["reads once and stops quietly when nothing changes", { generating: [false] }, ["read@0"]],
    [
      "stops on a refusal",
      { generating: [], fail: [new SorvantaApiError("Not found", 404)] },
      ["read@0", "failed"],
    ],
    [
      "tries a cut connection again and says so from the second failure",
      { generating: [], fail: [new Error("SORVANTA_NETWORK_ERROR"), new Error("timed out")] },
      ["read@0", "read@3000", "reconnecting", "read@9000", "reconnected"],
    ],
  ])("%s", async (_, options, expected) => {
    const { events } = chainWith(options);
    await vi.advanceTimersByTimeAsync(20_000);
    expect(events).toEqual(expected);
  });

  it("cancels its pending timer when stopped", async () => {
    const { events, stop } = chainWith({ generating: [true, true] });
    await vi.advanceTimersByTimeAsync(detailPollInterval + 10);
    stop();
    await vi.advanceTimersByTimeAsync(20_000);
    expect(events).toEqual(["read@0", "read@4000"]);
  });
});
