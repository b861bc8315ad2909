import { cleanup, render, screen } from "@testing-library/react";
import { afterEach, beforeAll, expect, it, vi } from "vitest";
import type { TemplateFeedItem } from "../../api/types";
import { initLocalization } from "../../i18n";
import { QuickClipTemplateCards } from "./TemplateCards";

beforeAll(async () => {
  await initLocalization();
});

afterEach(() => cleanup());

const templates: TemplateFeedItem[] = [
  { kind: "clip", id: 1, title: "Cat Chef", videoUrl: "https://media.test/cat.mp4" },
  { kind: "clip", id: 2, title: "Rooftop Rain" },
];

it("names each card's buttons by its template, keeping their own words", () => {
  render(
    <QuickClipTemplateCards
      templates={templates}
      untouchedId={null}
      titleOf={(item) => item.title ?? ""}
      onUse={vi.fn()}
      onPreview={vi.fn()}
    />,
  );
  for (const [name, words] of [
    ["Play Cat Chef", "Play"],
    ["Use Cat Chef", "Use"],
    ["No preview yet Rooftop Rain", "No preview yet"],
    ["Use Rooftop Rain", "Use"],
  ]) {
    expect(screen.getByRole("button", { name }).textContent).toBe(words);
  }
});
