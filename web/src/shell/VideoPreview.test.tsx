import { act, cleanup, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";
import { initLocalization } from "../i18n";
import { ErrorBoundary } from "../ui/ErrorBoundary";
import { VideoPreview, type VideoPreviewProps } from "./VideoPreview";

// The whole suite runs in parallel; a loaded machine renders slowly.

beforeAll(async () => {
  await initLocalization();
});

beforeEach(() => {
  URL.createObjectURL = vi.fn(() => "blob:sorvanta://localhost/track");
  URL.revokeObjectURL = vi.fn();
});

afterEach(() => cleanup());

function preview(overrides: Partial<VideoPreviewProps> = {}) {
  const props: VideoPreviewProps = {
    url: "https://cos.test/episode.mp4",
    title: "Rain Check · #1",
    subtitleVtt: "WEBVTT\n\n00:00.000 --> 00:01.000\nHello",
    muted: true,
    onMutedChange: vi.fn(),
    onClose: vi.fn(),
    ...overrides,
  };
  render(<VideoPreview {...props} />);
  return props;
}

describe("VideoPreview", () => {
  it.each(["http://cos.test/episode.mp4", "file:///tmp/episode.mp4", "  "])(
    "shows nothing for the address %j",
    (url) => {
      preview({ url });
      expect(screen.queryByRole("dialog")).toBeNull();
    },
  );

  it.each([
    ["WEBVTT\n\nx", 1],
    ["   ", 0],
    [null, 0],
  ])("subtitles %j give %i switch(es)", (subtitleVtt, switches) => {
    preview({ subtitleVtt });
    expect(screen.queryAllByRole("button", { name: "Subtitles" })).toHaveLength(switches);
  });

  it.each([
    [1080, 1920, "0.5625"],
    [1920, 1080, String(1920 / 1080)],
    [0, 0, null],
  ])("a %ix%i picture gives the player its shape (%s), so cues stay inside it", (w, h, ratio) => {
    preview();
    const video = document.querySelector("video")!;
    Object.defineProperty(video, "videoWidth", { configurable: true, value: w });
    Object.defineProperty(video, "videoHeight", { configurable: true, value: h });
    fireEvent(video, new Event("loadedmetadata"));
    expect(video.classList.contains("video-preview-picture")).toBe(ratio !== null);
    expect(video.style.getPropertyValue("--picture-ratio") || null).toBe(ratio);
  });

  it("follows the player's sound and keeps Escape from dialogs underneath", () => {
    const underneath = vi.fn();
    window.addEventListener("keydown", underneath);
    const props = preview({ muted: false });
    const video = document.querySelector("video")!;
    Object.defineProperty(video, "volume", { configurable: true, value: 0 });
    fireEvent(video, new Event("volumechange"));
    expect(props.onMutedChange).toHaveBeenLastCalledWith(true);
    fireEvent.keyDown(window, { key: "Escape" });
    expect(props.onClose).toHaveBeenCalledTimes(1);
    expect(underneath).not.toHaveBeenCalled();
    window.removeEventListener("keydown", underneath);
  });
});

describe("VideoPreview picture-in-picture", () => {
  afterEach(() => {
    delete (document as { pictureInPictureElement?: unknown }).pictureInPictureElement;
  });

  it.each(["leavepictureinpicture", "webkitpresentationmodechanged"])(
    "puts the dialog aside on Escape and shows it again on %s",
    (leaveEvent) => {
      const onClose = vi.fn();
      const props: VideoPreviewProps = {
        url: "https://cos.test/episode.mp4",
        title: "Rain Check · #1",
        muted: true,
        onMutedChange: vi.fn(),
        onClose,
      };
      const view = render(<button type="button">Opener</button>);
      const opener = screen.getByRole("button", { name: "Opener" });
      opener.focus();
      view.rerender(
        <>
          <button type="button">Opener</button>
          <VideoPreview {...props} />
        </>,
      );
      expect(document.activeElement).toBe(screen.getByRole("button", { name: "Close" }));
      const video = document.querySelector("video")!;
      Object.defineProperty(document, "pictureInPictureElement", {
        configurable: true,
        get: () => video,
      });

      fireEvent.keyDown(window, { key: "Escape" });
      const backdrop = document.querySelector(".video-preview-backdrop")!;
      expect(onClose).not.toHaveBeenCalled();
      expect(backdrop.classList.contains("is-pip-detached")).toBe(true);
      expect(document.activeElement).toBe(opener);

      delete (document as { pictureInPictureElement?: unknown }).pictureInPictureElement;
      fireEvent(video, new Event(leaveEvent));
      expect(backdrop.classList.contains("is-pip-detached")).toBe(false);
      expect(document.activeElement).toBe(screen.getByRole("button", { name: "Close" }));
    },
  );
});

describe("ErrorBoundary", () => {
  it("keeps the window up when drawing fails", () => {
    vi.spyOn(console, "error").mockImplementation(() => undefined);
    function Broken(): never {
      throw new Error("damaged state");
    }
    render(
      <ErrorBoundary>
        <Broken />
      </ErrorBoundary>,
    );
    expect(screen.getByRole("alert").textContent).toContain("Sorvanta Studio hit a problem");
    act(() => undefined);
  });
});
