import { act, render } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import type { WorkspaceProject } from "../api/models";
import { ProjectCover } from "./ProjectCover";

const getProject = vi.hoisted(() => vi.fn());
vi.mock("../api/endpoints/projects", () => ({ getProject }));

// Watches which elements are observed; a test "scrolls" by reporting them as intersecting.
const observed = new Map<Element, (entries: { isIntersecting: boolean }[]) => void>();
class FakeObserver {
  constructor(private readonly callback: (entries: { isIntersecting: boolean }[]) => void) {}
  observe(target: Element) {
    observed.set(target, this.callback);
  }
  disconnect() {
    for (const [target, callback] of observed)
      if (callback === this.callback) observed.delete(target);
  }
}

const project = (remoteId: number | undefined, coverUrl: string | null = null) =>
  ({
    id: `p-${remoteId}`,
    remoteId,
    cover: "jade",
    coverUrl,
    episodes: [],
    characters: [],
  }) as unknown as WorkspaceProject;

const detail = (id: number, coverUrl: string) => ({
  project: { id, status: "completed", coverUrl },
  episodes: [],
  storyboards: [],
  characters: [],
});

const scrollInto = async (element: Element) => {
  await act(async () => {
    observed.get(element)?.([{ isIntersecting: true }]);
    await Promise.resolve();
  });
};

beforeEach(() => {
  vi.stubGlobal("IntersectionObserver", FakeObserver);
  getProject.mockReset();
});
afterEach(() => {
  vi.unstubAllGlobals();
  observed.clear();
});

describe("ProjectCover", () => {
  it("reads only the covers scrolled near, once per project, and shows a found one everywhere", async () => {
    getProject.mockImplementation(async (id: number) => detail(id, `https://cdn.test/${id}.jpg`));
    const ids = Array.from({ length: 20 }, (_, i) => 100 + i);
    const { container } = render(
      <>
        {ids.map((id) => (
          <ProjectCover key={id} project={project(id)} className="cover" data-id={id} />
        ))}
        <ProjectCover project={project(100)} className="cover" data-id="100-again" />
      </>,
    );
    expect(getProject).not.toHaveBeenCalled();
    const covers = [...container.querySelectorAll(".cover")];
    await scrollInto(covers[0]);
    await scrollInto(covers[20]);
    expect(getProject.mock.calls).toEqual([[100]]);
    for (const cover of [covers[0], covers[20]]) {
      expect(cover.className).toContain("has-media");
      expect((cover as HTMLElement).style.backgroundImage).toContain(
        'url("https://cdn.test/100.jpg")',
      );
    }
    expect(covers[1].className).not.toContain("has-media");

    const later = render(<ProjectCover project={project(100)} className="late" />);
    expect(later.container.firstElementChild?.className).toContain("has-media");
    expect(getProject).toHaveBeenCalledTimes(1);
  });

  it("asks a project without a cover once, however often the list re-renders", async () => {
    getProject.mockResolvedValue(detail(200, ""));
    const view = render(<ProjectCover project={project(200)} className="cover" />);
    await scrollInto(view.container.firstElementChild!);
    view.rerender(<ProjectCover project={{ ...project(200) }} className="cover" />);
    view.rerender(<ProjectCover project={{ ...project(200) }} className="cover" />);
    const element = view.container.firstElementChild!;
    expect(observed.has(element)).toBe(false);
    expect(getProject).toHaveBeenCalledTimes(1);
  });

  it("draws a new picture after paint only from the frame after its first paint, one drawn before at once", async () => {
    const cover = (address: string) => (
      <ProjectCover project={project(400, address)} className="cover" pictureAfterPaint />
    );
    const picture = (view: ReturnType<typeof render>) =>
      (view.container.firstElementChild as HTMLElement).style.backgroundImage;
    const first = render(cover("https://cdn.test/400.jpg"));
    expect(picture(first)).toBe("");
    await act(() => new Promise((resolve) => requestAnimationFrame(resolve)));
    expect(picture(first)).toBe("");
    await act(() => new Promise((resolve) => requestAnimationFrame(resolve)));
    expect(picture(first)).toContain('url("https://cdn.test/400.jpg")');

    expect(picture(render(cover("https://cdn.test/400.jpg")))).toContain("400.jpg");
    expect(picture(render(cover("https://cdn.test/401.jpg")))).toBe("");
  });

  it.each([
    ["a local project", project(undefined), "cover-jade"],
    ["an address that is not https", project(300, "javascript:alert(1)"), "cover-jade"],
  ])("%s shows its tint only", (_name, p, tint) => {
    const view = render(<ProjectCover project={p} />);
    const element = view.container.firstElementChild as HTMLElement;
    expect(element.className).toBe(tint);
    expect(element.style.backgroundImage).toBe("");
    expect(getProject).not.toHaveBeenCalled();
  });
});
