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

/** Scrolls the results down to the row at `index`, as a wheel would. */
function scrollTo(index: number) {
  const list = screen.getByRole("dialog").querySelector(".palette-results")!;
  list.scrollTop = index * 48;
  fireEvent.scroll(list);
}

const labels = () => screen.queryAllByRole("listitem").map((row) => row.textContent);
const positions = () =>
  screen.queryAllByRole("listitem").map((row) => Number(row.getAttribute("aria-posinset")));

describe("CommandPalette field", () => {
  it("sits in a row that rings it while it has the focus, as its own outline is off", () => {
    const { field } = openPalette();
    expect(field.closest(".field-ring-row")).not.toBeNull();
  });
});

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

  it("draws only the results in view, of one list that counts them all", () => {
    const { field } = openPalette();
    fireEvent.change(field, { target: { value: "story 1" } });
    const rows = screen.getAllByRole("listitem");
    expect(rows.length).toBeLessThan(40);
    expect(rows[0].getAttribute("aria-posinset")).toBe("1");
    expect(rows.every((row) => row.getAttribute("aria-setsize") === "111")).toBe(true);
    expect(screen.getAllByRole("list")).toHaveLength(1);
  });

  // "story 1" lists Story 1, Story 10 to 19 and Story 100 to 199.
  it.each([
    ["a row scrolled to", 100, "Story 189"],
    ["the last row", 108, "Story 199"],
  ])("draws %s, and Enter still opens the first match", (_, index, label) => {
    const { field, selectProject } = openPalette();
    fireEvent.change(field, { target: { value: "story 1" } });
    scrollTo(index);
    expect(labels()).toContainEqual(expect.stringContaining(label));
    expect(positions()).not.toContain(1);
    fireEvent.keyDown(field, { key: "Enter" });
    expect(selectProject).toHaveBeenCalledWith("cloud-1");
  });

  it("keeps the row with the keyboard focus drawn when it scrolls out of view", () => {
    openPalette();
    const row = screen.getByRole("button", { name: /^Story 3(?!\d)/ });
    row.focus();
    scrollTo(180);
    expect(document.activeElement).toBe(row);
    expect(row.isConnected).toBe(true);
    expect(labels()).toContainEqual(expect.stringContaining("Story 180"));
  });

  // The page empties the field itself when a key would (the engine draws the whole window
  // again when it takes out the text holding the caret); any other edit stays the engine's.
  it.each([
    ["Backspace after the only character", "s", 1, 1, "deleteContentBackward", false, true],
    ["Delete before the only character", "s", 0, 0, "deleteContentForward", false, true],
    [
      "Backspace with all the text selected",
      "story 15",
      0,
      8,
      "deleteContentBackward",
      false,
      true,
    ],
    ["Backspace after one of two characters", "st", 2, 2, "deleteContentBackward", false, false],
    ["Backspace before the only character", "s", 0, 0, "deleteContentBackward", false, false],
    [
      "Backspace with part of the text selected",
      "story 15",
      0,
      7,
      "deleteContentBackward",
      false,
      false,
    ],
    ["Backspace inside a composition", "s", 1, 1, "deleteContentBackward", true, false],
    ["a word deleted", "story", 5, 5, "deleteWordBackward", false, false],
  ])("%s", async (_, value, start, end, inputType, isComposing, empties) => {
    const field = openPalette().field as HTMLInputElement;
    fireEvent.change(field, { target: { value } });
    field.focus();
    field.setSelectionRange(start, end);
    const edit = new InputEvent("beforeinput", {
      inputType,
      isComposing,
      bubbles: true,
      cancelable: !isComposing,
    });
    await act(async () => {
      field.dispatchEvent(edit);
    });
    expect(edit.defaultPrevented).toBe(empties);
    expect(field.value).toBe(empties ? "" : value);
    if (empties) {
      expect(screen.getAllByRole("listitem")[0].getAttribute("aria-setsize")).toBe("207");
      expect(document.activeElement).toBe(field);
      expect([field.selectionStart, field.selectionEnd]).toEqual([0, 0]);
    }
  });

  it("narrows and widens again with the window at the top", () => {
    const { field, results } = openPalette();
    for (const [query, count, firstLabel] of [
      ["story 15", 11, "Story 15"],
      ["story 1", 111, "Story 1"],
      ["", 207, ""],
    ] as const) {
      fireEvent.change(field, { target: { value: query } });
      const rows = screen.getAllByRole("listitem");
      expect(rows[0].getAttribute("aria-setsize")).toBe(String(count));
      expect(results()[0].className).toBe("palette-item is-first");
      expect(results()[0].textContent).toContain(firstLabel);
      expect(rows.length).toBe(Math.min(count, 21));
    }
  });
});
