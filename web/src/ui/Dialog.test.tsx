import { act, cleanup, fireEvent, render, screen, waitFor } from "@testing-library/react";
import { lazy, Suspense, useEffect, useRef, useState } from "react";
import { afterEach, beforeAll, describe, expect, it, vi } from "vitest";
import { initLocalization } from "../i18n";
import { Dialog } from "./Dialog";

beforeAll(async () => {
  await initLocalization();
});

afterEach(() => cleanup());

/** An opener button and a dialog, with a second dialog inside it. */
function Harness({ onInnerClose }: { onInnerClose?: () => void }) {
  const [outer, setOuter] = useState(false);
  const [inner, setInner] = useState(false);
  return (
    <>
      <button type="button" onClick={() => setOuter(true)}>
        Open outer
      </button>
      <Dialog open={outer} onClose={() => setOuter(false)} title="Outer">
        <input aria-label="Name" />
        <button type="button" onClick={() => setInner(true)}>
          Open inner
        </button>
      </Dialog>
      <Dialog
        open={inner}
        onClose={() => {
          onInnerClose?.();
          setInner(false);
        }}
        title="Inner"
      />
    </>
  );
}

describe("Dialog", () => {
  it("closes the newest dialog on Escape and gives the focus back to its opener", () => {
    const onInnerClose = vi.fn();
    render(<Harness onInnerClose={onInnerClose} />);
    const opener = screen.getByRole("button", { name: "Open outer" });
    opener.focus();
    fireEvent.click(opener);
    const openInner = screen.getByRole("button", { name: "Open inner" });
    openInner.focus();
    fireEvent.click(openInner);
    expect(screen.getByRole("dialog", { name: "Inner" })).toBeTruthy();

    fireEvent.keyDown(window, { key: "Escape" });
    expect(onInnerClose).toHaveBeenCalledTimes(1);
    expect(screen.queryByRole("dialog", { name: "Inner" })).toBeNull();
    expect(screen.getByRole("dialog", { name: "Outer" })).toBeTruthy();
    expect(document.activeElement).toBe(openInner);

    fireEvent.keyDown(window, { key: "Escape" });
    expect(screen.queryByRole("dialog", { name: "Outer" })).toBeNull();
    expect(document.activeElement).toBe(opener);
  });

  it("takes Escape from the moment it is in the page, when a late answer opens it", async () => {
    const onClose = vi.fn();
    /** Opens once an answer comes, a task after it is drawn. */
    function LateDialog() {
      const [open, setOpen] = useState(false);
      useEffect(() => {
        const answer = setTimeout(() => setOpen(true), 0);
        return () => clearTimeout(answer);
      }, []);
      return (
        <Dialog
          open={open}
          onClose={() => {
            onClose();
            setOpen(false);
          }}
          title="Late"
        />
      );
    }
    render(<LateDialog />);
    // Escape pressed as soon as the dialog is in the page, before the engine's next task.
    const pressed = new Promise<void>((resolve) => {
      const watcher = new MutationObserver(() => {
        if (!screen.queryByRole("dialog", { name: "Late" })) return;
        watcher.disconnect();
        fireEvent.keyDown(window, { key: "Escape" });
        resolve();
      });
      watcher.observe(document.body, { childList: true, subtree: true });
    });
    const scope = globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean };
    const previous = scope.IS_REACT_ACT_ENVIRONMENT;
    scope.IS_REACT_ACT_ENVIRONMENT = false; // the answer comes from outside any test's act()
    try {
      await pressed;
      await waitFor(() => expect(screen.queryByRole("dialog", { name: "Late" })).toBeNull());
    } finally {
      scope.IS_REACT_ACT_ENVIRONMENT = previous;
    }
    expect(onClose).toHaveBeenCalledTimes(1);
  });

  it("moves the focus to the first field on opening and keeps Tab inside", () => {
    render(<Harness />);
    fireEvent.click(screen.getByRole("button", { name: "Open outer" }));
    const close = screen.getByRole("button", { name: "Close" });
    const last = screen.getByRole("button", { name: "Open inner" });
    expect(document.activeElement).toBe(screen.getByRole("textbox", { name: "Name" }));

    last.focus();
    fireEvent.keyDown(window, { key: "Tab" });
    expect(document.activeElement).toBe(close);
    fireEvent.keyDown(window, { key: "Tab", shiftKey: true });
    expect(document.activeElement).toBe(last);
  });

  it("closes on a press on the backdrop itself unless told not to", () => {
    const onClose = vi.fn();
    const { rerender } = render(<Dialog open onClose={onClose} title="Question" />);
    const backdrop = screen.getByRole("dialog").parentElement!;
    fireEvent.mouseDown(screen.getByRole("dialog"));
    fireEvent.mouseDown(backdrop);
    expect(onClose).toHaveBeenCalledTimes(1);
    rerender(<Dialog open onClose={onClose} title="Question" closeOnBackdrop={false} />);
    fireEvent.mouseDown(backdrop);
    expect(onClose).toHaveBeenCalledTimes(1);
  });

  it.each([
    ["its first field", false],
    ["the control it asks for", true],
  ])("gives %s the focus once lazily loaded content is there", async (_, asks) => {
    let loaded!: () => void;
    const Fields = lazy(
      () =>
        new Promise<{
          default: (props: { idea: React.Ref<HTMLTextAreaElement> }) => React.ReactNode;
        }>((done) => {
          loaded = () =>
            done({
              default: ({ idea }) => (
                <>
                  <input aria-label="Title" />
                  <textarea aria-label="Idea" ref={idea} />
                </>
              ),
            });
        }),
    );
    function Form() {
      const idea = useRef<HTMLTextAreaElement>(null);
      return (
        <Dialog open onClose={() => undefined} title="Form" initialFocus={asks ? idea : undefined}>
          <Suspense fallback={<p>Loading</p>}>
            <Fields idea={idea} />
          </Suspense>
        </Dialog>
      );
    }
    render(<Form />);
    expect(document.activeElement).toBe(screen.getByRole("button", { name: "Close" }));
    await act(async () => loaded());
    const expected = asks ? "Idea" : "Title";
    await waitFor(() =>
      expect(document.activeElement).toBe(screen.getByRole("textbox", { name: expected })),
    );
  });

  it("leaves the focus where the user put it before the content arrived", async () => {
    function Late() {
      const [shown, setShown] = useState(false);
      return (
        <Dialog open onClose={() => undefined} title="Late">
          <button type="button" onClick={() => setShown(true)}>
            Show
          </button>
          {shown && <input aria-label="Field" />}
        </Dialog>
      );
    }
    render(<Late />);
    const show = screen.getByRole("button", { name: "Show" });
    show.focus();
    fireEvent.click(show);
    await act(async () => undefined);
    expect(document.activeElement).toBe(show);
  });

  it("refuses to close while blocked and says why on its close button", () => {
    const onClose = vi.fn();
    const { rerender } = render(
      <Dialog open onClose={onClose} title="Sheet" closeBlockedReason="Wait for the step" />,
    );
    const close = screen.getByRole("button", { name: "Close" });
    expect(close.getAttribute("aria-disabled")).toBe("true");
    expect(close.getAttribute("title")).toBe("Wait for the step");
    expect(screen.getByRole("button", { description: "Wait for the step" })).toBe(close);
    fireEvent.click(close);
    fireEvent.keyDown(window, { key: "Escape" });
    fireEvent.mouseDown(screen.getByRole("dialog").parentElement!);
    expect(onClose).not.toHaveBeenCalled();

    rerender(<Dialog open onClose={onClose} title="Sheet" />);
    expect(close.hasAttribute("aria-disabled")).toBe(false);
    fireEvent.click(close);
    expect(onClose).toHaveBeenCalledTimes(1);
  });

  it("sends the focus to the main heading when its opener has left the page", () => {
    function Swap() {
      const [open, setOpen] = useState(false);
      const [view, setView] = useState("outline");
      return (
        <main>
          <h2>{view}</h2>
          {view === "outline" && (
            <button type="button" onClick={() => setOpen(true)}>
              Confirm outline
            </button>
          )}
          <Dialog open={open} onClose={() => setOpen(false)} title="Confirm">
            <button
              type="button"
              onClick={() => {
                setView("workbench");
                setOpen(false);
              }}
            >
              Go
            </button>
          </Dialog>
        </main>
      );
    }
    render(<Swap />);
    const opener = screen.getByRole("button", { name: "Confirm outline" });
    opener.focus();
    fireEvent.click(opener);
    fireEvent.click(screen.getByRole("button", { name: "Go" }));
    expect(document.activeElement).toBe(screen.getByRole("heading", { name: "workbench" }));
  });
});
