// The main road with the keyboard only: from the signed-in studio through the
// director form and the outline to the workbench and the production sheet, with
// Tab, Shift+Tab, Enter, Space, Escape and the arrow keys. Every stop is a shown
// element with a focus ring, and every step is reached (nothing holds the focus).
import { assert, test, waitFor } from "../lib/harness.mjs";
import {
  byLabel,
  byRole,
  countOf,
  exists,
  pressKeys,
  signInByCommands,
  valueOf,
  waitForProjects,
} from "../lib/page-actions.mjs";
import { FINDER } from "../lib/queries.mjs";

const idea = "A lighthouse keeper trades stories with the ships that pass at night.";
const slow = { timeoutMs: 60000, intervalMs: 250 };

// Where the focus is: its role and name, whether it is shown and ringed, and whether
// `target` finds it.
const focusStop = (app, target) =>
  app.run(
    `${FINDER}
     const el = document.activeElement;
     if (!el || el === document.body || el === document.documentElement) return null;
     const box = el.getBoundingClientRect();
     const style = getComputedStyle(el);
     const clear = (colour) => /^rgba\\(.*,\\s*0\\)$/.test(colour) || colour === "transparent";
     const outline = style.outlineStyle !== "none" && parseFloat(style.outlineWidth) > 0
       && !clear(style.outlineColor);
     return {
       role: E2E.roleOf(el),
       name: E2E.nameOf(el).slice(0, 60),
       shown: !E2E.isHidden(el) && box.width > 0 && box.height > 0 && box.bottom > 0
         && box.right > 0 && box.top < innerHeight && box.left < innerWidth,
       ring: outline || style.boxShadow !== "none",
       found: E2E.find(arguments[0]).includes(el),
     };`,
    target ?? "html",
  );

const describe = (stop) => (stop ? `${stop.role} "${stop.name}"` : "the page itself");

// The focus after a key press: on a shown element with a ring.
async function assertStop(app, target, after) {
  const stop = await focusStop(app, target);
  assert.ok(stop, `the focus fell to the page after ${after}`);
  assert.ok(stop.shown, `${describe(stop)} is focused but not in view (after ${after})`);
  assert.ok(stop.ring, `${describe(stop)} is focused without a focus ring (after ${after})`);
  return stop;
}

// Presses Tab (or Shift+Tab) until the focus is on `target`, checking every stop.
async function tabTo(app, target, { back = false, max = 40 } = {}) {
  const key = back ? "Shift+Tab" : "Tab";
  const stops = [];
  for (let press = 0; press < max; press += 1) {
    await pressKeys(app, key);
    const stop = await assertStop(app, target, `${key} past ${stops.join(" → ") || "nothing"}`);
    if (stop.found) return;
    stops.push(describe(stop));
  }
  assert.fail(
    `${JSON.stringify(target)} not reached in ${max} ${key} presses: ${stops.join(" → ")}`,
  );
}

// Presses `key` on the focused element and waits for `then` to show.
async function pressAndWait(app, key, then, what) {
  await pressKeys(app, key);
  await waitFor(() => exists(app, then), { ...slow, what });
}

test(
  "the main road walked with the keyboard only",
  async (app) => {
    await app.service.reset({ demo: true });
    await signInByCommands(app);
    await waitForProjects(app, 5);

    // Back to the skip link at the top, and from it into the main area.
    await waitFor(() => exists(app, byRole("heading", null, { within: byRole("main") })), {
      what: "the studio's main area",
    });
    // The walk starts once the opened drama's details are in: until then the area holds a
    // refresh placeholder that the details replace, focused or not.
    await waitFor(
      () => exists(app, byRole("button", /^\d{2}\s/, { within: byRole("region", "Scene board") })),
      { ...slow, what: "the opened drama's shots" },
    );
    await tabTo(app, byRole("link", "Skip to main content"), { back: true });
    await pressKeys(app, "Enter");
    assert.ok(
      await app.run(`return !!document.activeElement.closest("main");`),
      "the skip link moves the focus into the main area",
    );

    // Back through the rail to creation, and the director form.
    await tabTo(app, byRole("button", "Choose how to shoot"), { back: true });
    await pressAndWait(app, "Enter", byRole("button", /Director mode/), "the creation chooser");
    await tabTo(app, byRole("button", /Director mode/));
    const form = byRole("dialog", "Director mode");
    await pressAndWait(app, "Space", form, "the director form");
    await waitFor(async () => (await focusStop(app, byLabel("Your idea")))?.found, {
      what: "the focus on the idea field",
    });
    await pressKeys(app, { text: idea });

    // A choice among the styles moves with the arrow keys.
    const checkedStyle = byRole("radio", null, {
      checked: true,
      within: byRole("group", "Visual style"),
    });
    await tabTo(app, checkedStyle);
    const before = await focusStop(app);
    await pressKeys(app, "ArrowRight");
    const after = await assertStop(app, checkedStyle, "ArrowRight in the styles");
    assert.ok(after.found && after.name !== before.name, "ArrowRight chose the next style");

    // A one-path story, chosen with the arrow keys, goes through the outline review.
    const checkedStructure = byRole("radio", null, {
      checked: true,
      within: byRole("radiogroup", "Story structure"),
    });
    await tabTo(app, checkedStructure, { back: true });
    await pressKeys(app, "ArrowRight");
    const structure = await assertStop(app, checkedStructure, "ArrowRight in the structures");
    assert.equal(structure.name, "One path");

    // Action!, its price confirmation left with Escape and confirmed with Enter.
    const action = byRole("button", "Action!", { within: form });
    await waitFor(() => exists(app, byRole("button", "Action!", { within: form })), slow);
    await tabTo(app, action);
    const priceDialog = byRole("dialog", /./, { within: form });
    await pressAndWait(app, "Enter", priceDialog, "the price confirmation");
    await pressKeys(app, "Escape");
    await waitFor(async () => (await focusStop(app, action))?.found, {
      what: "the focus back on Action! after Escape",
    });
    await pressAndWait(app, "Enter", priceDialog, "the price confirmation again");
    await tabTo(app, byRole("button", /^Confirm/, { within: priceDialog }));
    const consent = byRole("button", /^Agree/);
    await pressAndWait(app, "Enter", consent, "the AI-consent question");
    await tabTo(app, consent);
    await pressKeys(app, "Enter");

    // The outline: the focus goes with the view, and its confirmation is a key away.
    const confirmOutline = byRole("button", "Confirm Casting · Action!");
    await waitFor(() => exists(app, confirmOutline), { ...slow, what: "the outline" });
    await waitFor(() => focusStop(app), { what: "the focus in the outline" });
    await assertStop(app, null, "the outline opened");
    await tabTo(app, confirmOutline, { max: 60 });
    const scriptsDialog = byRole("dialog", /./, { within: byRole("main") });
    await pressAndWait(
      app,
      "Enter",
      byRole("button", "Confirm", { within: scriptsDialog }),
      "the script price",
    );
    await tabTo(app, byRole("button", "Confirm", { within: scriptsDialog }));
    await pressKeys(app, "Enter");

    // The workbench, once the scripts are written, and its production sheet.
    const proceed = byRole("button", "Continue", { within: byRole("main") });
    await waitFor(() => exists(app, proceed), { ...slow, what: "the workbench's Continue" });
    await assertStop(app, null, "the workbench opened");
    await tabTo(app, proceed, { max: 60 });
    const sheet = byRole("dialog", "Episode workshop");
    await pressAndWait(app, "Enter", sheet, "the production sheet");
    await waitFor(async () => (await focusStop(app, sheet))?.found === false, {
      what: "the focus inside the sheet",
    });
    const chosenTab = byRole("tab", null, { selected: true, within: sheet });
    await tabTo(app, chosenTab);
    await pressKeys(app, "ArrowRight");
    const moved = await assertStop(app, chosenTab, "ArrowRight on the sheet's tabs");
    assert.ok(moved.found && moved.name === "Production", "ArrowRight opened the Production tab");
    await pressKeys(app, "Escape");
    await waitFor(async () => !(await exists(app, sheet)), { what: "the sheet to close" });
    await waitFor(async () => (await focusStop(app, proceed))?.found, {
      what: "the focus back on Continue",
    });
  },
  { timeoutMs: 180000 },
);

// The page empties the palette's field itself on the Backspace that would (the engine would
// draw the whole window again): the caret stays in the field, every entry comes back, and
// typing goes on.
test("the palette's field emptied with Backspace lists every entry and takes typing again", async (app) => {
  await app.service.reset({ demo: true });
  await signInByCommands(app);
  await waitForProjects(app, 5);
  const field = byRole("textbox", "Jump to a production or command…");
  await pressKeys(app, "Control+k");
  await waitFor(async () => (await focusStop(app, field))?.found, {
    what: "the focus on the palette's field",
  });
  const entries = byRole("listitem", null, { within: byRole("dialog", "Command palette") });
  const all = await countOf(app, entries);
  assert.ok(all > 5, `the palette lists ${all} entries`);
  await pressKeys(app, { text: "zq" });
  await waitFor(async () => (await countOf(app, entries)) === 0, { what: "no entry for zq" });
  await pressKeys(app, "Backspace", "Backspace");
  await waitFor(async () => (await countOf(app, entries)) === all, { what: "every entry back" });
  assert.equal(await valueOf(app, field), "");
  await pressKeys(app, { text: "h" });
  await waitFor(async () => (await valueOf(app, field)) === "h", {
    what: "the field taking typing again",
  });
  assert.ok((await focusStop(app, field))?.found, "the focus stays on the palette's field");
});
