import { act, cleanup, fireEvent, render, screen, within } from "@testing-library/react";
import { afterEach, beforeAll, describe, expect, it, vi } from "vitest";
import type { WorkspaceProject } from "../api/models";
import { noteServiceAnswered, noteServiceUnreached } from "../api/serviceReach";
import { changeUiLanguage, formatShortDate, i18n, initLocalization } from "../i18n";
import { ProjectRail } from "./ProjectRail";

const pitch = 82;
const listHeight = 410;
/** Where the page lays the rows out; the rail's own estimate until it measures them. */
let laidOutPitch = pitch;

const projects = Array.from(
  { length: 200 },
  (_, index) =>
    ({
      id: `local-${index + 1}`,
      origin: "local",
      title: `Story ${index + 1}`,
      logline: "",
      status: "draft",
      progress: 4,
      updatedAt: "Just now",
      cover: "noir",
      episodes: [],
    }) as unknown as WorkspaceProject,
);

beforeAll(async () => {
  await initLocalization();
  // The page test has no layout: the list is 410 px tall and each row sits at its place.
  vi.spyOn(HTMLElement.prototype, "clientHeight", "get").mockImplementation(function (
    this: HTMLElement,
  ) {
    return this.classList.contains("project-list") ? listHeight : 0;
  });
  vi.spyOn(HTMLElement.prototype, "offsetTop", "get").mockImplementation(function (
    this: HTMLElement,
  ) {
    return (Number(this.getAttribute("aria-posinset")) - 1) * laidOutPitch;
  });
});

afterEach(() => {
  cleanup();
  laidOutPitch = pitch;
});

function renderRail() {
  const rail = (shown: WorkspaceProject[]) => (
    <ProjectRail
      connected={false}
      projects={shown}
      selectedProjectId="local-1"
      onSelectProject={() => {}}
      onOpenCommands={() => {}}
    />
  );
  const view = render(rail(projects));
  const rerender = (shown: WorkspaceProject[]) => view.rerender(rail(shown));
  const list = screen.getByRole("list", { name: "Dramas" });
  const positions = () =>
    within(list)
      .getAllByRole("listitem")
      .map((item) => Number(item.getAttribute("aria-posinset")));
  const scrollTo = (top: number) =>
    act(() => {
      list.scrollTop = top;
      fireEvent.scroll(list);
    });
  return { list, positions, scrollTo, rerender };
}

describe("ProjectRail with many projects", () => {
  it("draws the rows in view and a few more, each knowing its place in the whole list", () => {
    const { list, positions } = renderRail();
    expect(positions()).toEqual([1, 2, 3, 4, 5, 6, 7, 8, 9]);
    for (const item of within(list).getAllByRole("listitem")) {
      expect(item.getAttribute("aria-setsize")).toBe("200");
    }
    expect(list.style.getPropertyValue("--rows-after")).toBe(`${191 * pitch}px`);
  });

  it("follows the scroll position, and keeps the focused row drawn", () => {
    const { list, positions, scrollTo } = renderRail();
    scrollTo(100 * pitch);
    expect(positions()).toEqual(Array.from({ length: 13 }, (_, index) => 97 + index));
    expect(list.style.getPropertyValue("--rows-before")).toBe(`${96 * pitch}px`);

    const row = within(list).getByRole("button", { name: /Story 101/ });
    act(() => row.focus());
    scrollTo(0);
    expect(positions().slice(0, 9)).toEqual([1, 2, 3, 4, 5, 6, 7, 8, 9]);
    expect(positions()).toContain(101);
    expect(document.activeElement).toBe(row);
    act(() => row.blur());
    expect(positions()).toEqual([1, 2, 3, 4, 5, 6, 7, 8, 9]);
  });

  it("keeps room for the rows not drawn by their measured pitch once a frame has passed", async () => {
    laidOutPitch = 90;
    const { list } = renderRail();
    await act(() => new Promise((resolve) => requestAnimationFrame(resolve)));
    expect(list.style.getPropertyValue("--rows-after")).toBe(`${191 * 90}px`);
  });

  it("draws the last rows when the list got shorter than its scroll position", () => {
    const { positions, scrollTo, rerender } = renderRail();
    scrollTo(150 * pitch);
    rerender(projects.slice(0, 20));
    expect(positions()).toEqual([12, 13, 14, 15, 16, 17, 18, 19, 20]);
  });
});

describe("ProjectRail rows", () => {
  it("are drawn again in a newly chosen language", async () => {
    const updatedAtMs = Date.UTC(2026, 2, 5);
    render(
      <ProjectRail
        connected={false}
        projects={[{ ...projects[0], updatedAtMs }]}
        selectedProjectId="local-1"
        onSelectProject={() => {}}
        onOpenCommands={() => {}}
      />,
    );
    const meta = () => document.querySelector(".project-row-meta")?.textContent;
    const shown = (lng: string) =>
      `${i18n.t("drama:series.draft", { lng })} · ${formatShortDate(updatedAtMs, lng)}`;
    expect(shown("de")).not.toBe(shown("en"));
    expect(meta()).toBe(shown("en"));
    try {
      await act(() => changeUiLanguage("de"));
      expect(meta()).toBe(shown("de"));
    } finally {
      await act(() => changeUiLanguage("en"));
    }
  });
});

describe("ProjectRail's cloud note", () => {
  afterEach(() => act(() => noteServiceAnswered()));

  it("claims no connection while requests cannot reach the service", () => {
    render(
      <ProjectRail
        connected
        projects={[]}
        selectedProjectId=""
        onSelectProject={() => {}}
        onOpenCommands={() => {}}
      />,
    );
    const note = () => document.querySelector(".sync-note")?.textContent ?? "";
    expect(note()).toMatch(/^Cloud connected/);
    act(() => {
      noteServiceUnreached();
      noteServiceUnreached();
    });
    expect(note()).toBe("Connection lost. Reconnecting…");
    act(() => noteServiceAnswered());
    expect(note()).toMatch(/^Cloud connected/);
  });
});

describe("ProjectRail sync note", () => {
  /** The note's lines as the page may break them: the pieces between break opportunities. */
  const breakable = () => {
    const note = document.querySelector(".sync-note span")!;
    const pieces = [""];
    const walk = (parent: Node) => {
      for (const child of parent.childNodes) {
        if (child.nodeName === "WBR") pieces.push("");
        else if (child.nodeType === Node.TEXT_NODE) pieces[pieces.length - 1] += child.textContent;
        else walk(child);
      }
    };
    walk(note);
    return { pieces, keepsWords: note.querySelector(".phrased") !== null };
  };

  it.each([
    [true, ["10", " ", "件の", "クラウド", "作品を", "同期しました。"]],
    [false, ["サインインすると", "クラウドの", "作品を", "同期できます。"]],
  ])("breaks Japanese only between phrases (signed in: %s)", async (connected, pieces) => {
    try {
      await act(() => changeUiLanguage("ja"));
      render(
        <ProjectRail
          connected={connected}
          projects={projects.slice(0, 10).map((p, i) => ({ ...p, remoteId: i + 1 }))}
          selectedProjectId="local-1"
          onSelectProject={() => {}}
          onOpenCommands={() => {}}
        />,
      );
      expect(breakable()).toEqual({ pieces, keepsWords: true });
    } finally {
      await act(() => changeUiLanguage("en"));
    }
  });
});
