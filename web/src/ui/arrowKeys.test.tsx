import { cleanup, fireEvent, render, screen } from "@testing-library/react";
import { useState } from "react";
import { afterEach, describe, expect, it } from "vitest";
import { moveByArrows } from "./arrowKeys";

afterEach(() => cleanup());

/** Four choices in a group of `role`, the third disabled; the chosen one is checked. */
function Group({ role }: { role: "radiogroup" | "tablist" }) {
  const [chosen, setChosen] = useState("A");
  const item = role === "tablist" ? "tab" : "radio";
  return (
    <div role={role} onKeyDown={moveByArrows}>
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
