import { cleanup, fireEvent, render, screen } from "@testing-library/react";
import { useState } from "react";
import { afterEach, describe, expect, it } from "vitest";
import { moveByArrows, useRadioTabStop } from "./arrowKeys";

afterEach(() => cleanup());

/** Four choices in a group of `role`, the third disabled; the chosen one is checked. */
function Group({ role, first = "A" }: { role: "radiogroup" | "tablist"; first?: string }) {
  const [chosen, setChosen] = useState(first);
  const item = role === "tablist" ? "tab" : "radio";
  const radios = useRadioTabStop<HTMLDivElement>();
  return (
    <div ref={radios} role={role} onKeyDown={moveByArrows}>
      {["A", "B", "C", "D"].map((name) => (
        <button
          key={name}
          type="button"
          role={item}
          aria-checked={item === "radio" ? chosen === name : undefined}
          aria-selected={item === "tab" ? chosen === name : undefined}
          disabled={name === "C"}
          onClick={() => setChosen(name)}
        >
          {name}
        </button>
      ))}
    </div>
  );
}

describe("moveByArrows", () => {
  it.each([
    ["radiogroup", "A", "ArrowRight", "B"],
    ["radiogroup", "A", "ArrowDown", "B"],
    ["radiogroup", "B", "ArrowRight", "D"],
    ["radiogroup", "D", "ArrowDown", "A"],
    ["radiogroup", "A", "ArrowUp", "D"],
    ["tablist", "B", "ArrowLeft", "A"],
    ["tablist", "A", "ArrowLeft", "D"],
    ["tablist", "A", "ArrowDown", "A"],
    ["radiogroup", "A", "Enter", "A"],
  ])("in a %s, %s and %s choose %s, skipping the disabled one", (role, from, key, to) => {
    render(<Group role={role as "radiogroup" | "tablist"} />);
    const start = screen.getByRole(role === "tablist" ? "tab" : "radio", { name: from });
    start.click();
    start.focus();
    fireEvent.keyDown(start, { key });
    const reached = screen.getByRole(role === "tablist" ? "tab" : "radio", { name: to });
    expect(document.activeElement).toBe(reached);
    expect(reached.getAttribute(role === "tablist" ? "aria-selected" : "aria-checked")).toBe(
      "true",
    );
  });
});

describe("useRadioTabStop", () => {
  const tabbable = () =>
    screen
      .getAllByRole("radio")
      .filter((radio) => radio.tabIndex === 0)
      .map((radio) => radio.textContent);

  it.each([
    ["B", ["B"]],
    ["C", ["A"]],
    ["none", ["A"]],
  ])("with %s checked, the group is one Tab stop: %j", (first, stops) => {
    render(<Group role="radiogroup" first={first} />);
    expect(tabbable()).toEqual(stops);
  });

  it("moves the one Tab stop with the arrows", () => {
    render(<Group role="radiogroup" />);
    const start = screen.getByRole("radio", { name: "A" });
    start.focus();
    fireEvent.keyDown(start, { key: "ArrowLeft" });
    expect(tabbable()).toEqual(["D"]);
  });
});
