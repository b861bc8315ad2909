import { act, cleanup, fireEvent, screen, waitFor } from "@testing-library/react";
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";
import type { CastCharacter, CastList, QualityTierCatalog } from "../../api/types";
import { i18n, initLocalization } from "../../i18n";
import type { ShellHost } from "../../ui";
import { fakeHost, renderWithHost } from "../../ui/testing";
import QuickClip from "./QuickClip";

vi.mock("../../api", async (original) => ({
  ...(await original<typeof import("../../api")>()),
  getQualityTiers: vi.fn(),
  getCast: vi.fn(),
  getTemplateFeed: vi.fn(async () => []),
  getUserInfo: vi.fn(async () => ({ account: 250, extra_account: 0 })),
  postImageToVideo: vi.fn(),
  getTask: vi.fn(),
  postPolishPromptClip: vi.fn(),
  saveRemoteFile: vi.fn(),
}));

const api = await import("../../api");
const getCast = vi.mocked(api.getCast);
const postImageToVideo = vi.mocked(api.postImageToVideo);
const getTask = vi.mocked(api.getTask);

const catalog: QualityTierCatalog = {
  tiers: [
    {
      tier: "standard",
      provider: "kling",
      resolution: "480p",
      businessResolution: "480p",
      durations: [
        { seconds: 5, credits: 100, memberCredits: 90 },
        { seconds: 10, credits: 200, memberCredits: 180 },
      ],
    },
  ],
  actions: {},
};

const mira: CastCharacter = {
  id: 611,
  name: "Mira",
  kind: "human",
  source: "persona",
  imageStatus: "done",
  imageUrl: "https://sorvanta-media.cos.test/pictures/mira.jpg",
};
const castOf = (...characters: CastCharacter[]): CastList => ({ characters, limit: 20, tier: 3 });

const hostWith = (change: Partial<ShellHost> = {}) =>
  fakeHost({
    openQuickClipHistory: vi.fn(),
    selectView: vi.fn(),
    showStatus: vi.fn(),
    ...change,
  });

function renderClip(host: ShellHost, onClose = vi.fn()) {
  renderWithHost(<QuickClip open onClose={onClose} />, host);
  return onClose;
}

async function writePromptAndConfirm(text: string) {
  await screen.findByRole("radio", { name: /Mira/ });
  fireEvent.change(screen.getByRole("textbox", { name: "What happens" }), {
    target: { value: text },
  });
  fireEvent.click(await screen.findByRole("button", { name: "Generate clip" }));
  fireEvent.click(await screen.findByRole("button", { name: "Confirm" }));
}

beforeAll(async () => {
  await initLocalization();
});

beforeEach(() => {
  vi.mocked(api.getQualityTiers).mockResolvedValue(catalog);
  getCast.mockResolvedValue(castOf(mira));
  postImageToVideo.mockReset();
  getTask.mockReset();
});

afterEach(() => {
  cleanup();
  vi.useRealTimers();
});

describe("QuickClip", () => {
  it("sends the clip with the chosen actor and follows it until the video is there", async () => {
    postImageToVideo.mockResolvedValue({ inProgress: false, taskId: 41 });
    getTask
      .mockResolvedValueOnce({ id: 41, type: "image_to_video", status: 1, progress: 40 })
      .mockResolvedValueOnce({
        id: 41,
        type: "image_to_video",
        status: 2,
        resultUrl: "https://media.sorvanta.test/showcase/clip-result.webm",
      });
    const host = hostWith();
    const onClose = renderClip(host);
    await writePromptAndConfirm("Mira opens an umbrella.");
    await waitFor(() => expect(postImageToVideo).toHaveBeenCalledTimes(1));
    expect(postImageToVideo.mock.calls[0][0]).toMatchObject({
      castCharacterId: 611,
      imageUrl: mira.imageUrl,
      duration: 5,
      model: "kling",
      resolution: "480p",
      prompt: "Mira opens an umbrella.",
    });
    expect(await screen.findByText("40%")).toBeTruthy();
    await screen.findByRole("button", { name: "Save video" });
    // Closing with a task hands it to the works library.
    fireEvent.click(screen.getByRole("button", { name: "Open my clips" }));
    expect(onClose).toHaveBeenCalled();
    expect(host.openQuickClipHistory).toHaveBeenCalledWith(
      expect.objectContaining({ id: 41, status: 2 }),
    );
  });

  it("sends nothing when the actor's portrait changes while consent is asked", async () => {
    let answerConsent!: (granted: boolean) => void;
    const host = hostWith({
      onRequireAIConsent: vi.fn(() => new Promise<boolean>((resolve) => (answerConsent = resolve))),
    });
    const drawing: CastCharacter = {
      ...mira,
      id: 612,
      name: "Biscuit",
      imageStatus: "pending",
      imageUrl: null,
    };
    getCast.mockResolvedValue(castOf(mira, drawing));
    renderClip(host);
    vi.useFakeTimers({ shouldAdvanceTime: true });
    await writePromptAndConfirm("Mira waves.");
    await waitFor(() => expect(host.onRequireAIConsent).toHaveBeenCalled());
    // The cast poll brings a new portrait of the chosen actor.
    getCast.mockResolvedValue(
      castOf({ ...mira, imageUrl: "https://sorvanta-media.cos.test/pictures/mira-2.jpg" }, drawing),
    );
    await act(async () => {
      await vi.advanceTimersByTimeAsync(4_000);
    });
    await act(async () => answerConsent(true));
    // The form-changed notice (its text belongs to the creation budget's family).
    expect(await screen.findByText(i18n.t("desktop:episodeBudget.formChanged"))).toBeTruthy();
    expect(postImageToVideo).not.toHaveBeenCalled();
  });

  it("opens the overload question for too much story", async () => {
    const { SorvantaApiError } = api;
    postImageToVideo.mockRejectedValue(
      new SorvantaApiError("Too much story", 42201, {
        body: {
          error: 42201,
          errorReason: "prompt_too_complex_for_duration",
          data: { durationSec: 5 },
        },
      }),
    );
    const host = hostWith();
    renderClip(host);
    await writePromptAndConfirm("A very long story.");
    expect(
      await screen.findByRole("dialog", { name: "Too much story for 5 seconds" }),
    ).toBeTruthy();
    expect(screen.getByRole("button", { name: "Compress to 5s with AI" })).toBeTruthy();
    expect(host.onError).not.toHaveBeenCalled();
  });

  it("asks for an actor first when the user has none", async () => {
    getCast.mockResolvedValue(castOf());
    const host = hostWith();
    renderClip(host);
    const create = await screen.findByRole("button", { name: "Create your actor first" });
    // The button waits for the prices, which may answer after the cast.
    await waitFor(() => expect(create).toHaveProperty("disabled", false));
    fireEvent.click(create);
    expect(host.openDialog).toHaveBeenCalledWith(
      "quickCastCreator",
      expect.objectContaining({ initialPhoto: null }),
    );
    // A character made there closes the creator, joins the cast and is awaited while drawn.
    const { onCreated } = vi.mocked(host.openDialog).mock.calls[0][1] as {
      onCreated: (c: CastCharacter) => void;
    };
    act(() => onCreated({ ...mira, id: 700, name: "Ava", imageStatus: "pending", imageUrl: null }));
    expect(host.closeDialog).toHaveBeenCalledWith("quickCastCreator");
    expect(await screen.findByRole("radio", { name: /Ava/ })).toHaveProperty("disabled", true);
  });
});

describe("pressed twice in one task", () => {
  const held = () => new Promise<never>(() => undefined);
  const twice = (button: HTMLElement) =>
    act(async () => {
      fireEvent.click(button);
      fireEvent.click(button);
    });
  it.each([
    {
      action: "Confirm",
      sent: () => postImageToVideo,
      press: async () => {
        postImageToVideo.mockImplementation(held);
        await screen.findByRole("radio", { name: /Mira/ });
        fireEvent.change(screen.getByRole("textbox", { name: "What happens" }), {
          target: { value: "Mira opens an umbrella." },
        });
        fireEvent.click(await screen.findByRole("button", { name: "Generate clip" }));
        await screen.findByRole("button", { name: "Confirm" });
      },
      second: () => screen.getByRole("button", { name: "Confirm" }),
    },
    {
      action: "Enhance",
      sent: () => vi.mocked(api.postPolishPromptClip),
      press: async () => {
        vi.mocked(api.postPolishPromptClip).mockImplementation(held);
        await screen.findByRole("radio", { name: /Mira/ });
        fireEvent.change(screen.getByRole("textbox", { name: "What happens" }), {
          target: { value: "Mira opens an umbrella in the rain." },
        });
      },
      second: () => screen.getByRole("button", { name: /^Enhance/ }),
    },
    {
      action: "Save video",
      sent: () => vi.mocked(api.saveRemoteFile),
      press: async () => {
        vi.mocked(api.saveRemoteFile).mockImplementation(held);
        postImageToVideo.mockResolvedValue({ inProgress: false, taskId: 41 });
        getTask.mockResolvedValue({
          id: 41,
          type: "image_to_video",
          status: 2,
          resultUrl: "https://media.sorvanta.test/showcase/clip-result.webm",
        });
        await writePromptAndConfirm("Mira opens an umbrella.");
        await screen.findByRole("button", { name: "Save video" });
      },
      second: () => screen.getByRole("button", { name: "Save video" }),
    },
  ])("$action sends once", async (row) => {
    renderClip(hostWith());
    await row.press();
    await twice(row.second());
    await act(async () => {});
    expect(row.sent()).toHaveBeenCalledTimes(1);
  });
});
