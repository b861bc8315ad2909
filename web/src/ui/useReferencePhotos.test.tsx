import { act, renderHook } from "@testing-library/react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { maxReferencePhotos, useReferencePhotos } from "./useReferencePhotos";

vi.mock("../api", async (original) => ({
  ...(await original<typeof import("../api")>()),
  uploadImage: vi.fn(),
}));

const api = await import("../api");
const uploadImage = vi.mocked(api.uploadImage);

const photo = (n: number) => ({ fileName: `p${n}.jpg`, url: `https://cos.test/p${n}.jpg` });

afterEach(() => vi.clearAllMocks());

describe("useReferencePhotos", () => {
  it("adds nothing for a cancelled picker", async () => {
    uploadImage.mockResolvedValue(null);
    const { result } = renderHook(() => useReferencePhotos([photo(0)]));
    await act(() => result.current.pick());
    expect(result.current.photos).toEqual([photo(0)]);
  });

  it("keeps at most the limit and removes by position", async () => {
    const { result } = renderHook(() => useReferencePhotos());
    for (let n = 1; n <= maxReferencePhotos + 1; n += 1) {
      uploadImage.mockResolvedValueOnce(photo(n));
      await act(() => result.current.pick());
    }
    expect(result.current.photos).toEqual([photo(1), photo(2), photo(3)]);
    expect(result.current.full).toBe(true);
    act(() => result.current.remove(1));
    expect(result.current.photos).toEqual([photo(1), photo(3)]);
    expect(result.current.full).toBe(false);
  });

  it("leaves a failed upload to the caller", async () => {
    uploadImage.mockRejectedValue(new Error("SORVANTA_IMAGE_TOO_LARGE"));
    const { result } = renderHook(() => useReferencePhotos());
    await expect(result.current.pick()).rejects.toThrow("SORVANTA_IMAGE_TOO_LARGE");
    expect(result.current.photos).toEqual([]);
  });
});
