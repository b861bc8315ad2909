import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { SorvantaApiError } from "../../api/errors";
import type { ClipTask, ClipTaskStatus } from "../../api/types";
import { followTask } from "./taskFollow";

const task = (status: ClipTaskStatus, extra: Partial<ClipTask> = {}): ClipTask => ({
  id: 41,
  type: "image_to_video",
  status,
  ...extra,
});

beforeEach(() => vi.useFakeTimers());
afterEach(() => vi.useRealTimers());

/** Answers queued replies (a task or an error) and records when each read happened. */
function scriptedReads(replies: (ClipTask | Error)[]) {
  const times: number[] = [];
  const read = vi.fn(async () => {
    times.push(Date.now());
    const reply = replies.shift();
    if (!reply) throw new Error("no more replies");
    if (reply instanceof Error) throw reply;
    return reply;
  });
  return { read, times };
}

describe("following a clip task", () => {
  it("reads 900 ms after each status change, every 3 s between, and stops when done", async () => {
    const { read, times } = scriptedReads([
      task(0),
      task(0),
      task(1),
      task(1),
      task(2, { resultUrl: "https://cos.test/r.mp4" }),
    ]);
    const seen: number[] = [];
    const onFinal = vi.fn();
    const start = Date.now();
    followTask({
      task: task(1),
      read,
      onTask: (t) => seen.push(t.status),
      onFinal,
      onFailure: vi.fn(),
    });
    await vi.advanceTimersByTimeAsync(60_000);
    expect(times.map((t) => t - start)).toEqual([900, 1800, 4800, 5700, 8700]);
    expect(seen).toEqual([0, 0, 1, 1, 2]);
    expect(onFinal).toHaveBeenCalledWith(expect.objectContaining({ status: 2 }));
    expect(read).toHaveBeenCalledTimes(5);
  });

  it("keeps following through passing failures with growing waits", async () => {
    const unavailable = new SorvantaApiError("Sorvanta API returned 503.", 503);
    const { read, times } = scriptedReads([
      task(1),
      new Error("could not reach the service: timed out"),
      unavailable,
      new SorvantaApiError("slow down", 429),
      task(1),
      task(-1, { errorMessage: "refunded" }),
    ]);
    const onFailure = vi.fn();
    const onFinal = vi.fn();
    const reconnecting: boolean[] = [];
    const start = Date.now();
    followTask({
      task: task(1),
      read,
      onTask: vi.fn(),
      onFinal,
      onFailure,
      onReconnecting: (on) => reconnecting.push(on),
    });
    await vi.advanceTimersByTimeAsync(120_000);
    expect(times.map((t) => t - start)).toEqual([900, 3900, 6900, 12900, 24900, 27900]);
    expect(reconnecting).toEqual([true, false]);
    expect(onFailure).not.toHaveBeenCalled();
    expect(onFinal).toHaveBeenCalledWith(expect.objectContaining({ status: -1 }));
  });

  it("stops on a refusal that will not pass, and when stopped", async () => {
    const refused = new SorvantaApiError("This clip task is not available.", 1);
    const first = scriptedReads([task(1), refused, task(1)]);
    const onFailure = vi.fn();
    followTask({ task: task(0), read: first.read, onTask: vi.fn(), onFinal: vi.fn(), onFailure });
    await vi.advanceTimersByTimeAsync(60_000);
    expect(onFailure).toHaveBeenCalledWith(refused);
    expect(first.read).toHaveBeenCalledTimes(2);

    const second = scriptedReads([task(1)]);
    const stop = followTask({
      task: task(1),
      read: second.read,
      onTask: vi.fn(),
      onFinal: vi.fn(),
      onFailure,
    });
    await vi.advanceTimersByTimeAsync(500);
    stop();
    await vi.advanceTimersByTimeAsync(60_000);
    expect(second.read).not.toHaveBeenCalled();
  });

  it("never reads a task that is already final", async () => {
    const { read } = scriptedReads([]);
    followTask({ task: task(2), read, onTask: vi.fn(), onFinal: vi.fn(), onFailure: vi.fn() });
    await vi.advanceTimersByTimeAsync(10_000);
    expect(read).not.toHaveBeenCalled();
  });
});
