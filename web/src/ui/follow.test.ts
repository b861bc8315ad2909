import { afterEach, describe, expect, it, vi } from "vitest";
import { SorvantaApiError } from "../api/errors";
import { noteServiceAnswered, noteServiceUnreached } from "../api/serviceReach";
import { isPassingFailure, retryWait, startFollow } from "./follow";

afterEach(() => {
  vi.useRealTimers();
});

describe("isPassingFailure", () => {
  it.each([
    ["a cut connection", new Error("SORVANTA_NETWORK_ERROR"), true],
    ["a time-out", new SorvantaApiError("Timeout", 408), true],
    ["throttling", new SorvantaApiError("Slow down", 429), true],
    ["a service fault", new SorvantaApiError("Bad gateway", 502), true],
    ["a missing record", new SorvantaApiError("Not found", 404), false],
    ["a refusal", new SorvantaApiError("Forbidden", 403), false],
    ["a lost session", new SorvantaApiError("Unauthorized", 401), false],
    ["no saved session", new Error("SORVANTA_AUTH_REQUIRED"), false],
    ["an envelope refusal", new SorvantaApiError("Not enough credits", 40201), false],
  ])("%s: %s", (_name, error, passing) => {
    expect(isPassingFailure(error)).toBe(passing);
  });
});

it("waits longer after each failure in a row, never over 30 s", () => {
  expect([1, 2, 3, 4, 5, 9].map(retryWait)).toEqual([3000, 6000, 12000, 24000, 30000, 30000]);
});

/** Replies in order: a value, or an error to throw. */
function scripted(replies: unknown[]) {
  return vi.fn(async () => {
    const reply = replies.shift();
    if (reply instanceof Error) throw reply;
    return reply as string;
  });
}

describe("startFollow", () => {
  it("reads until an answer is final, each answer choosing the next wait", async () => {
    vi.useFakeTimers();
    const read = scripted(["queued", "running", "done"]);
    const answers: string[] = [];
    startFollow({
      read,
      next: (status) => (status === "done" ? null : status === "queued" ? 500 : 2000),
      onAnswer: (status) => answers.push(status),
    });
    await vi.advanceTimersByTimeAsync(499);
    expect(read).toHaveBeenCalledTimes(1);
    await vi.advanceTimersByTimeAsync(1);
    expect(read).toHaveBeenCalledTimes(2);
    await vi.advanceTimersByTimeAsync(60_000);
    expect(answers).toEqual(["queued", "running", "done"]);
  });

  it("tries again after passing failures, says so from the second, and recovers", async () => {
    vi.useFakeTimers();
    const cut = () => new Error("SORVANTA_NETWORK_ERROR");
    const read = scripted(["running", cut(), cut(), cut(), "done"]);
    const reconnecting: boolean[] = [];
    const answers: string[] = [];
    startFollow({
      read,
      next: (status) => (status === "done" ? null : 1000),
      onAnswer: (status) => answers.push(status),
      onReconnecting: (on) => reconnecting.push(on),
    });
    await vi.advanceTimersByTimeAsync(1000 + 2999);
    expect(reconnecting).toEqual([]);
    await vi.advanceTimersByTimeAsync(1);
    expect(reconnecting).toEqual([true]);
    await vi.advanceTimersByTimeAsync(6000 + 12000);
    expect(answers).toEqual(["running", "done"]);
    expect(reconnecting).toEqual([true, false]);
  });

  it("ends at a refusal and hands it over", async () => {
    vi.useFakeTimers();
    const gone = new SorvantaApiError("Not found", 404);
    const read = scripted(["running", gone]);
    const onRefused = vi.fn();
    startFollow({ read, next: () => 1000, onRefused });
    await vi.advanceTimersByTimeAsync(60_000);
    expect(read).toHaveBeenCalledTimes(2);
    expect(onRefused).toHaveBeenCalledWith(gone);
  });

  it("drops a late answer after stop and reads nothing more", async () => {
    vi.useFakeTimers();
    let answer!: (value: string) => void;
    const read = vi.fn(() => new Promise<string>((resolve) => (answer = resolve)));
    const onAnswer = vi.fn();
    const follow = startFollow({ read, next: () => 1000, onAnswer });
    follow.stop();
    answer("late");
    await vi.advanceTimersByTimeAsync(10_000);
    expect(onAnswer).not.toHaveBeenCalled();
    expect(read).toHaveBeenCalledTimes(1);
  });

  it("joins a running read instead of starting a second one", async () => {
    const read = scripted(["one"]);
    const follow = startFollow({ read, next: () => null });
    await Promise.all([follow.readNow(), follow.readNow()]);
    expect(read).toHaveBeenCalledTimes(1);
  });
});

describe("a follow waiting out its back-off", () => {
  it("reads at once when any request gets an answer, and only then", async () => {
    vi.useFakeTimers();
    const cut = () => new Error("SORVANTA_NETWORK_ERROR");
    const read = scripted([cut(), cut(), cut(), "done"]);
    const answers: string[] = [];
    startFollow({ read, next: () => null, onAnswer: (answer) => answers.push(answer) });
    await vi.advanceTimersByTimeAsync(3_000 + 6_000);
    expect(read).toHaveBeenCalledTimes(3);
    noteServiceUnreached();
    await vi.advanceTimersByTimeAsync(0);
    expect(read).toHaveBeenCalledTimes(3);
    noteServiceAnswered();
    await vi.advanceTimersByTimeAsync(0);
    expect(answers).toEqual(["done"]);
    noteServiceAnswered();
    await vi.advanceTimersByTimeAsync(60_000);
    expect(read).toHaveBeenCalledTimes(4);
  });

  it("asked to wait by the service itself, it waits out its back-off", async () => {
    vi.useFakeTimers();
    const read = scripted([new SorvantaApiError("Slow down", 429), "done"]);
    startFollow({ read, next: () => null });
    await vi.advanceTimersByTimeAsync(0);
    noteServiceAnswered();
    await vi.advanceTimersByTimeAsync(2_999);
    expect(read).toHaveBeenCalledTimes(1);
    await vi.advanceTimersByTimeAsync(1);
    expect(read).toHaveBeenCalledTimes(2);
  });

  it("stopped, it reads nothing when the service answers", async () => {
    vi.useFakeTimers();
    const read = scripted([new Error("SORVANTA_NETWORK_ERROR"), "late"]);
    const follow = startFollow({ read, next: () => null });
    await vi.advanceTimersByTimeAsync(0);
    follow.stop();
    noteServiceAnswered();
    await vi.advanceTimersByTimeAsync(60_000);
    expect(read).toHaveBeenCalledTimes(1);
  });
});
