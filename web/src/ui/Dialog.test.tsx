import { cleanup, fireEvent, render, screen } from "@testing-library/react";
import { useState } from "react";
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

  it("moves the focus in on opening and keeps Tab inside", () => {
    render(<Harness />);
    fireEvent.click(screen.getByRole("button", { name: "Open outer" }));
    const close = screen.getByRole("button", { name: "Close" });
    const last = screen.getByRole("button", { name: "Open inner" });
    expect(document.activeElement).toBe(close);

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
});
