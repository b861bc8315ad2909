import { act, cleanup, render, screen } from "@testing-library/react";
import { useState } from "react";
import { afterEach, describe, expect, it } from "vitest";
import { useFocusKeptOnViewChange } from "./SkipLink";

afterEach(() => cleanup());

/** A main area whose content is a chooser until a choice replaces it with another view. */
function Studio() {
  const [chosen, setChosen] = useState(false);
  useFocusKeptOnViewChange("workspace");
  return (
    <main>
      {chosen ? (
        <h2>Outline</h2>
      ) : (
        <button type="button" onClick={() => setChosen(true)}>
          Director mode
        </button>
      )}
      <button type="button">Settings</button>
    </main>
  );
}

describe("useFocusKeptOnViewChange", () => {
  it("moves the focus to the main heading when what held it leaves the page", async () => {
    render(<Studio />);
    const choice = screen.getByRole("button", { name: "Director mode" });
    choice.focus();
    await act(async () => choice.click());
    expect(document.activeElement).toBe(screen.getByRole("heading", { name: "Outline" }));
  });

  it("leaves the focus alone while its holder stays", async () => {
    render(<Studio />);
    const settings = screen.getByRole("button", { name: "Settings" });
    settings.focus();
    await act(async () => screen.getByRole("button", { name: "Director mode" }).click());
    expect(document.activeElement).toBe(settings);
  });
});
