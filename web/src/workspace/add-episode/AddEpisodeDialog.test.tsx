import { act, cleanup, fireEvent, render, screen, waitFor } from "@testing-library/react";
import { afterEach, beforeAll, expect, it, vi } from "vitest";
import type { WorkspaceProject } from "../../api/models";
import { initLocalization } from "../../i18n";
import { AddEpisodeDialog } from "./AddEpisodeDialog";

const api = vi.hoisted(() => ({
  getProjectNextSuggestions: vi.fn(),
  postProjectNext: vi.fn(),
}));
vi.mock("../../api", async (original) => ({ ...(await original<object>()), ...api }));

const project = {
  id: "cloud-4",
  remoteId: 4,
  origin: "cloud",
  title: "Paper Moon",
  episodes: [],
  characters: [],
} as unknown as WorkspaceProject;

beforeAll(async () => {
  await initLocalization();
});
afterEach(cleanup);

it("adds one episode: Confirm pressed twice at once, then again while the project is re-read", async () => {
  api.postProjectNext.mockResolvedValue({ episodeId: 9 });
  let reread: () => void = () => undefined;
  const onAdded = vi.fn(() => new Promise<void>((resolve) => (reread = resolve)));
  const onClose = vi.fn();
  render(
    <AddEpisodeDialog
      open
      project={project}
      scriptPrice={10}
      boardImagePrice={2}
      videoPricePerShot={5}
      onAdded={onAdded}
      onClose={onClose}
      onError={vi.fn()}
      onRequireAIConsent={async () => true}
    />,
  );
  // Named by its label alone; the counter describes it.
  const direction = screen.getByRole("textbox", { name: "What happens next?" });
  fireEvent.change(direction, { target: { value: "They meet again." } });
  expect(screen.getByRole("textbox", { description: /^16\D+\d/ })).toBe(direction);
  const confirm = () => screen.getAllByRole("button").find((b) => b.closest(".modal-footer"))!;
  await act(async () => {
    fireEvent.click(confirm());
    fireEvent.click(confirm());
  });
  await waitFor(() => expect(onAdded).toHaveBeenCalledWith(9));
  await act(async () => fireEvent.click(confirm()));
  expect(api.postProjectNext).toHaveBeenCalledTimes(1);
  expect(onClose).not.toHaveBeenCalled();
  await act(async () => reread());
  expect(onClose).toHaveBeenCalledTimes(1);
});
