import { cleanup, render } from "@testing-library/react";
import { readFileSync } from "node:fs";
import { afterEach, beforeAll, describe, expect, it } from "vitest";
import { initLocalization } from "../i18n";
import { Dialog, type DialogLayer } from "../ui";
import { dialogRows } from "./registry";

// The style sheet's stacking order: a dialog of each layer stands in front of one of the layer
// below it, whatever order they entered the page in.

// Read as a file: the test runner hands style sheets to the page empty.
const tokens = readFileSync(`${import.meta.dirname}/styles/tokens.css`, "utf8");

/** Every `--layer-<name>` of the style sheet with its number. */
const layerTokens = new Map(
  [...tokens.matchAll(/--layer-([\w-]+):\s*(-?\d+)\s*;/g)].map((match) => [
    match[1],
    Number(match[2]),
  ]),
);

/** The dialog layers, lowest first. */
const dialogLayers: readonly DialogLayer[] = [
  "backdrop",
  "project-settings",
  "work-sheet",
  "cast-editor",
  "shot-editor",
  "preview",
  "cast-delete",
  "connection",
  "feedback",
  "creation-chooser",
  "consent",
];

/** The whole page's layers, lowest first: the shell's parts, the dialogs, the status line. */
const pageLayers = [
  "drag",
  "rail",
  "sidebar",
  ...dialogLayers.slice(0, 8),
  "toast",
  ...dialogLayers.slice(8),
  "update-notice",
];

const pairs = dialogLayers.slice(1).map((upper, index) => [upper, dialogLayers[index]] as const);

/** The stacking number a backdrop's style resolves to through the style sheet's tokens. */
function stackingOf(backdrop: HTMLElement): number {
  const name = /^var\(--layer-([\w-]+)\)$/.exec(backdrop.style.zIndex)?.[1];
  const value = name === undefined ? undefined : layerTokens.get(name);
  if (value === undefined) throw new Error(`no layer token for "${backdrop.style.zIndex}"`);
  return value;
}

beforeAll(async () => {
  await initLocalization();
});

afterEach(cleanup);

describe("the layer tokens", () => {
  it("rise strictly from the window's drag strips to the update notice", () => {
    const values = pageLayers.map((name) => layerTokens.get(name));
    expect(values.every((value) => typeof value === "number")).toBe(true);
    const rising = values.every((value, index) => index === 0 || value! > values[index - 1]!);
    expect(rising ? "rising" : pageLayers.map((name, i) => `${name}=${values[i]}`)).toBe("rising");
  });

  it.each(dialogRows.map((row) => [row.id, row.layer]))(
    "the registry row %s stands on a layer of the style sheet (%s)",
    (_, layer) => {
      expect(layerTokens.has(layer)).toBe(true);
    },
  );
});

describe("dialogs of two layers", () => {
  it.each(pairs)("a %s dialog stands in front of a %s one", (upper, lower) => {
    // The upper one enters the page first: the order of entry must not decide.
    render(
      <>
        <Dialog open layer={upper} title="Upper" onClose={() => undefined} />
        <Dialog open layer={lower} title="Lower" onClose={() => undefined} />
      </>,
    );
    const backdrop = (title: string) =>
      [...document.querySelectorAll<HTMLElement>(".modal-backdrop")].find(
        (element) => element.querySelector("h2")?.textContent === title,
      )!;
    expect(stackingOf(backdrop("Upper"))).toBeGreaterThan(stackingOf(backdrop("Lower")));
  });
});
