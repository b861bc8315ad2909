import { act, cleanup, renderHook } from "@testing-library/react";
import type { ReactNode } from "react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { SorvantaApiError } from "../api/errors";
import type { ShellHost } from "./host";
import { HostProvider } from "./testing";
import { useServiceMutation } from "./useServiceMutation";
import { useServiceRead } from "./useServiceRead";

interface Deferred<T> {
  promise: Promise<T>;
  resolve: (value: T) => void;
  reject: (error: unknown) => void;
}

function deferred<T>(): Deferred<T> {
  let resolve!: (value: T) => void;
  let reject!: (error: unknown) => void;
  const promise = new Promise<T>((done, fail) => {
    resolve = done;
    reject = fail;
  });
  return { promise, resolve, reject };
}

const expired = () => new SorvantaApiError("Unauthorized", 401);

/** A host with only what the hooks read: the generation and the error handler. */
function hostWith(generation: number, onError: (error: unknown) => void) {
  const host = { sessionGeneration: generation, onError } as unknown as ShellHost;
  return ({ children }: { children: ReactNode }) => (
    <HostProvider host={host}>{children}</HostProvider>
  );
}

afterEach(() => {
  cleanup();
  vi.useRealTimers();
});

describe("useServiceRead", () => {
  it("drops an answer whose key moved on while it was read", async () => {
    const answers: Record<string, Deferred<string>> = { a: deferred(), b: deferred() };
    const { result, rerender } = renderHook(
      ({ id }: { id: string }) => useServiceRead(id, () => answers[id].promise),
      { initialProps: { id: "a" } },
    );
    expect(result.current.loading).toBe(true);
    rerender({ id: "b" });
    await act(async () => answers.b.resolve("answer for b"));
    await act(async () => answers.a.resolve("late answer for a"));
    expect(result.current.data).toBe("answer for b");
    expect(result.current.loading).toBe(false);
  });

  it("drops an answer begun under another sign-in generation", async () => {
    const replies = new Map([
      [1, deferred<string>()],
      [3, deferred<string>()],
    ]);
    let generation = 1;
    const { result, rerender } = renderHook(
      () => useServiceRead("profile", () => replies.get(generation)!.promise),
      { wrapper: ({ children }) => hostWith(generation, vi.fn())({ children }) },
    );
    generation = 3;
    rerender();
    await act(async () => replies.get(3)!.resolve("new session"));
    await act(async () => replies.get(1)!.resolve("old session"));
    expect(result.current.data).toBe("new session");
  });

  it("runs one request at a time per key: a reload during a read joins it", async () => {
    const reply = deferred<number>();
    const read = vi.fn(() => reply.promise);
    const { result } = renderHook(() => useServiceRead("ticket-7", read));
    const again = result.current.reload();
    await act(async () => {
      reply.resolve(7);
      await again;
    });
    expect(read).toHaveBeenCalledTimes(1);
    expect(result.current.data).toBe(7);
  });

  it("hands a 401 to the sign-out once per key and shows no error", async () => {
    const onError = vi.fn();
    const read = vi.fn(() => Promise.reject(expired()));
    const { result } = renderHook(() => useServiceRead("orders", read), {
      wrapper: hostWith(2, onError),
    });
    await act(async () => undefined);
    await act(async () => result.current.reload());
    expect(read).toHaveBeenCalledTimes(2);
    expect(onError).toHaveBeenCalledTimes(1);
    expect(result.current.error).toBeNull();
    expect(result.current.loading).toBe(false);
  });

  it("keeps any other failure as its error and reads nothing while disabled", async () => {
    const failure = new Error("Network hiccup");
    const read = vi.fn(() => Promise.reject(failure));
    const { result, rerender } = renderHook(
      ({ enabled }: { enabled: boolean }) => useServiceRead("cast", read, { enabled }),
      { initialProps: { enabled: false } },
    );
    expect(read).not.toHaveBeenCalled();
    expect(result.current.loading).toBe(false);
    rerender({ enabled: true });
    await act(async () => undefined);
    expect(result.current.error).toBe(failure);
    rerender({ enabled: false });
    expect(result.current.error).toBeNull();
    expect(result.current.loading).toBe(false);
  });

  it("polls while asked to and stops at a final answer", async () => {
    vi.useFakeTimers();
    const statuses = ["running", "running", "done"];
    const read = vi.fn(async () => statuses.shift() ?? "unexpected");
    const { result } = renderHook(() =>
      useServiceRead("task-1", read, { pollAfter: (status) => (status === "done" ? null : 3000) }),
    );
    for (let step = 0; step < 4; step += 1) {
      await act(async () => {
        await vi.advanceTimersByTimeAsync(3000);
      });
    }
    expect(result.current.data).toBe("done");
    expect(read).toHaveBeenCalledTimes(3);
  });

  it("keeps polling through a cut connection, says it is reconnecting, and recovers", async () => {
    vi.useFakeTimers();
    const cut = new Error("SORVANTA_NETWORK_ERROR");
    const replies: unknown[] = ["sketching", cut, cut, "ready"];
    const read = vi.fn(async () => {
      const reply = replies.shift();
      if (reply instanceof Error) throw reply;
      return reply as string;
    });
    const { result } = renderHook(() =>
      useServiceRead("portraits", read, {
        pollAfter: (status) => (status === "ready" ? null : 4000),
      }),
    );
    await act(async () => {
      await vi.advanceTimersByTimeAsync(4000 + 3000);
    });
    expect(result.current).toMatchObject({ data: "sketching", error: null, reconnecting: true });
    await act(async () => {
      await vi.advanceTimersByTimeAsync(6000);
    });
    expect(result.current).toMatchObject({ data: "ready", reconnecting: false });
  });

  it("stops polling at a refusal and shows it", async () => {
    vi.useFakeTimers();
    const gone = new SorvantaApiError("Not found", 404);
    const read = vi.fn().mockResolvedValueOnce("sketching").mockRejectedValue(gone);
    const { result } = renderHook(() =>
      useServiceRead("portraits", read, { pollAfter: () => 4000 }),
    );
    await act(async () => {
      await vi.advanceTimersByTimeAsync(60_000);
    });
    expect(read).toHaveBeenCalledTimes(2);
    expect(result.current.error).toBe(gone);
  });
});

describe("useServiceMutation", () => {
  it("refuses a second run while one is going and answers the first", async () => {
    const reply = deferred<string>();
    const send = vi.fn(() => reply.promise);
    const { result } = renderHook(() => useServiceMutation("feedback", send));
    let first!: Promise<unknown>;
    let second!: Promise<unknown>;
    act(() => {
      first = result.current.run();
      second = result.current.run();
    });
    expect(await second).toEqual({ status: "busy" });
    await act(async () => reply.resolve("sent"));
    expect(await first).toEqual({ status: "done", value: "sent" });
    expect(send).toHaveBeenCalledTimes(1);
    expect(result.current.busy).toBe(false);
  });

  it.each([
    ["a 401", expired(), { status: "signedOut" }, 1, null],
    ["a failure", new Error("Refused"), { status: "failed" }, 0, "Refused"],
  ])(
    "%s after the run: outcome, sign-out calls and error line",
    async (_, failure, outcome, signOuts, line) => {
      const onError = vi.fn();
      const { result } = renderHook(
        () => useServiceMutation("delete", () => Promise.reject(failure)),
        { wrapper: hostWith(1, onError) },
      );
      let answer: unknown;
      await act(async () => {
        answer = await result.current.run();
      });
      expect(answer).toMatchObject(outcome);
      expect(onError).toHaveBeenCalledTimes(signOuts);
      expect(result.current.error instanceof Error ? result.current.error.message : null).toBe(
        line,
      );
    },
  );

  it("stays busy through the follow-up and refuses a second run until it is over", async () => {
    const reread = deferred<void>();
    const send = vi.fn(async () => "created");
    const then = vi.fn(() => reread.promise);
    const { result } = renderHook(() => useServiceMutation("episode", send, { then }));
    let first!: Promise<unknown>;
    await act(async () => {
      first = result.current.run();
    });
    expect(then).toHaveBeenCalledWith("created");
    expect(result.current.busy).toBe(true);
    let second: unknown;
    await act(async () => {
      second = await result.current.run();
    });
    expect(second).toEqual({ status: "busy" });
    await act(async () => reread.resolve());
    expect(await first).toEqual({ status: "done", value: "created" });
    expect(send).toHaveBeenCalledTimes(1);
    expect(result.current.busy).toBe(false);
  });

  it("says which action runs", async () => {
    const reply = deferred<void>();
    const { result } = renderHook(() =>
      useServiceMutation("ticket", (action: "close" | "reply") => reply.promise.then(() => action)),
    );
    act(() => void result.current.run("close"));
    expect(result.current.running).toEqual(["close"]);
    await act(async () => reply.resolve());
    expect(result.current.running).toBeNull();
  });

  it("drops the answer when the key moved on while it ran", async () => {
    const reply = deferred<string>();
    const { result, rerender } = renderHook(
      ({ id }: { id: number }) => useServiceMutation(id, () => reply.promise),
      { initialProps: { id: 1 } },
    );
    let run!: Promise<unknown>;
    act(() => {
      run = result.current.run();
    });
    rerender({ id: 2 });
    await act(async () => reply.resolve("saved"));
    expect(await run).toEqual({ status: "stale" });
  });
});
