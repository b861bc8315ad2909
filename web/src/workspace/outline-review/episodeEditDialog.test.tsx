import { cleanup, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, beforeAll, expect, it, vi } from "vitest";
import type { OutlineEpisode } from "../../api/types";
import { initLocalization } from "../../i18n";
import { EpisodeEditDialog } from "./EpisodeEditDialog";

beforeAll(async () => {
  await initLocalization();
});
afterEach(cleanup);

const episode = { episodeNo: 1, title: "Dawn", synopsis: "Mira waits." } as OutlineEpisode;

it.each([
  ["over the limit", 4, "Dawn", 250, 154],
  ["replacing the title, within the limit", 0, "", 100, 0],
])("a pasted episode title %s says what was cut", (_case, start, kept, length, cut) => {
  render(<EpisodeEditDialog episode={episode} saving={false} onSave={vi.fn()} onClose={vi.fn()} />);
  const title = screen.getByRole("textbox", { name: "Title" }) as HTMLInputElement;
  title.setSelectionRange(start, title.value.length);
  const pasted = "B".repeat(length);
  fireEvent.paste(title, { clipboardData: { getData: () => pasted } });
  fireEvent.change(title, { target: { value: (kept + pasted).slice(0, 100) } });
  const line = screen.queryByText(/cut off/);
  expect(line?.textContent ?? "").toBe(
    cut ? `The text was too long: ${cut} characters at the end were cut off.` : "",
  );
});
