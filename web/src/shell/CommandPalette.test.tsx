import { act, cleanup, fireEvent, screen } from "@testing-library/react";
import { afterEach, beforeAll, describe, expect, it, vi } from "vitest";
import type { WorkspaceProject } from "../api/models";
import { initLocalization } from "../i18n";
import { fakeHost, renderWithHost } from "../ui/testing";
import CommandPalette from "./CommandPalette";

const projects = Array.from(
  { length: 200 },
  (_, index) =>
    ({
      id: `cloud-${index + 1}`,
      title: `Story ${index + 1}`,
      logline: "",
      status: "draft",
    }) as unknown as WorkspaceProject,
);

beforeAll(async () => {
  await initLocalization();
});

afterEach(cleanup);

function openPalette() {
  const selectProject = vi.fn();
  const onClose = vi.fn();
  renderWithHost(
    <CommandPalette open onClose={onClose} />,
    fakeHost({ selection: { projects, selectProject } as never }),
  );
  const field = screen.getByRole("textbox", { name: "Jump to a production or command…" });
  const results = () => screen.getByRole("dialog").querySelectorAll(".palette-item");
  return { selectProject, onClose, field, results };
}

describe("CommandPalette with 200 projects", () => {
  it("narrows the results as one types, and Enter opens the first match", async () => {
    const { field, results, selectProject, onClose } = openPalette();
    await act(async () => {
      fireEvent.change(field, { target: { value: "story 150" } });
    });
    expect([...results()].map((row) => row.textContent)).toEqual([
      expect.stringContaining("Story 150"),
    ]);
    fireEvent.change(field, { target: { value: "story 17" } });
    fireEvent.keyDown(field, { key: "Enter" });
    expect(onClose).toHaveBeenCalledOnce();
    expect(selectProject).toHaveBeenCalledWith("cloud-17");
  });
});
