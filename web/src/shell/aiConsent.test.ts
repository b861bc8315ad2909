import { act, renderHook } from "@testing-library/react";
import { beforeEach, expect, it, vi } from "vitest";
import { aiConsentStorageKey, useAiConsent } from "./aiConsent";

beforeEach(() => localStorage.clear());

it("asks once for callers waiting together and remembers an agreement", async () => {
  const setOpen = vi.fn();
  const { result } = renderHook(() => useAiConsent(setOpen));
  const first = result.current.requireAiConsent();
  const second = result.current.requireAiConsent();
  act(() => result.current.answerAiConsent(true));
  await expect(Promise.all([first, second])).resolves.toEqual([true, true]);
  expect(setOpen.mock.calls).toEqual([[true], [true], [false]]);
  expect(localStorage.getItem(aiConsentStorageKey)).toBe("accepted");
  await expect(result.current.requireAiConsent()).resolves.toBe(true);
  expect(setOpen).toHaveBeenCalledTimes(3);
});

it("stores nothing on a refusal, so the next request asks again", async () => {
  const setOpen = vi.fn();
  const { result } = renderHook(() => useAiConsent(setOpen));
  const asked = result.current.requireAiConsent();
  act(() => result.current.answerAiConsent(false));
  await expect(asked).resolves.toBe(false);
  expect(localStorage.getItem(aiConsentStorageKey)).toBeNull();
  void result.current.requireAiConsent();
  expect(setOpen).toHaveBeenLastCalledWith(true);
});
