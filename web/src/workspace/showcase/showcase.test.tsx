import { act, cleanup, fireEvent, screen, waitFor } from "@testing-library/react";
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";
import type { TemplateFeedItem } from "../../api/types";
import { initLocalization } from "../../i18n";
import { fakeHost, renderWithHost } from "../../ui/testing";
import Showcase from "./Showcase";

vi.mock("../../api", async (original) => ({
  ...(await original<typeof import("../../api")>()),
  getTemplateFeed: vi.fn(),
}));

const api = await import("../../api");

const feed: TemplateFeedItem[] = [
  { kind: "drama", id: 211, title: "The Last Train", protagonistName: "Wen Li", episodeCount: 3 },
  {
    kind: "clip",
    id: 201,
    title: "Cat Chef",
    seedText: "A cat flips a pancake.",
    credits: 12,
    creditsMember: 10,
  },
  { kind: "clip", id: 202, title: "Rooftop Rain", seedText: "Rain at dusk." },
];

const title = () => document.querySelector(".showcase-title")?.textContent;
const press = (key: string) => act(() => void fireEvent.keyDown(window, { key }));

beforeAll(async () => {
  await initLocalization();
});

beforeEach(() => {
  vi.mocked(api.getTemplateFeed).mockResolvedValue(feed);
});

afterEach(() => cleanup());

describe("Showcase", () => {
  it("moves through the feed with the arrow keys and stays within it", async () => {
    const { host } = renderWithHost(<Showcase />);
    await screen.findByRole("heading", { name: "The Last Train" });
    // A playlist title cut to fit keeps its whole text as the tooltip.
    const entries = document.querySelectorAll<HTMLElement>(".showcase-entry-text strong");
    expect([...entries].map((entry) => entry.title)).toEqual(feed.map((item) => item.title));
    press("ArrowUp");
    expect(title()).toBe("The Last Train");
    press("ArrowDown");
    expect(title()).toBe("Cat Chef");
    // A second move waits for the slide to settle.
    await waitFor(() => {
      press("ArrowDown");
      expect(title()).toBe("Rooftop Rain");
    });
    press("m");
    expect(host.onMutedChange).toHaveBeenCalledWith(false);
  });

  it("filters by kind and opens the template in the quick clip", async () => {
    const { host } = renderWithHost(<Showcase />);
    await screen.findByRole("heading", { name: "The Last Train" });
    fireEvent.click(screen.getByRole("button", { name: "Quick clip", pressed: false }));
    expect(title()).toBe("Cat Chef");
    expect(screen.getByText("~10 credits to try")).toBeTruthy();
    fireEvent.click(screen.getByRole("button", { name: "Shoot one with this template" }));
    expect(host.onMutedChange).toHaveBeenCalledWith(true);
    expect(host.openDialog).toHaveBeenCalledWith("quickClip", { template: feed[1] });
  });

  it("asks to sign in before casting and leaves the keys to an open dialog", async () => {
    const host = fakeHost({ connected: false });
    const { rerender } = renderWithHost(<Showcase />, host);
    fireEvent.click(await screen.findByRole("button", { name: "Cast Me" }));
    expect(host.openDialog).toHaveBeenCalledWith("connection");

    const signedIn = fakeHost();
    rerender(<Showcase />, signedIn);
    fireEvent.click(await screen.findByRole("button", { name: "Cast Me" }));
    expect(await screen.findByRole("dialog", { name: "Cast Me" })).toBeTruthy();
    press("ArrowDown");
    expect(title()).toBe("The Last Train");
  });
});
