import { act, cleanup, render, renderHook, screen } from "@testing-library/react";
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";
import { noteServiceAnswered, noteServiceUnreached } from "../api/serviceReach";
import { initLocalization } from "../i18n";
import { StatusLine, useStatusLine } from "./useStatusLine";

beforeEach(() => vi.useFakeTimers());
afterEach(() => vi.useRealTimers());

it("keeps a second line 3.6 s after it appeared", () => {
  const { result } = renderHook(() => useStatusLine());
  act(() => result.current[1]("first"));
  act(() => vi.advanceTimersByTime(2000));
  act(() => result.current[1]("second"));
  act(() => vi.advanceTimersByTime(3599));
  expect(result.current[0]).toBe("second");
  act(() => vi.advanceTimersByTime(1));
  expect(result.current[0]).toBe("");
});

it("restarts the wait when the same text is shown again", () => {
  const { result } = renderHook(() => useStatusLine());
  act(() => result.current[1]("saved"));
  act(() => vi.advanceTimersByTime(3000));
  act(() => result.current[1]("saved"));
  act(() => vi.advanceTimersByTime(3000));
  expect(result.current[0]).toBe("saved");
});

describe("while the service cannot be reached", () => {
  beforeAll(async () => {
    await initLocalization();
  });
  afterEach(() => {
    act(() => noteServiceAnswered());
    cleanup();
  });

  it("the reconnecting line stays until the service answers", () => {
    render(<StatusLine text="" connected />);
    act(() => {
      noteServiceUnreached();
      noteServiceUnreached();
    });
    act(() => vi.advanceTimersByTime(60_000));
    expect(screen.getByRole("status").textContent).toBe("Connection lost. Reconnecting…");
    act(() => noteServiceAnswered());
    expect(screen.queryByRole("status")).toBeNull();
  });

  it("signed out, nothing claims a connection", () => {
    render(<StatusLine text="" connected={false} />);
    act(() => {
      noteServiceUnreached();
      noteServiceUnreached();
    });
    expect(screen.queryByRole("status")).toBeNull();
  });
});
