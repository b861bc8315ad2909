// Quick clips and the showcase in the real program: a clip made from a prompt
// with one of the user's actors, followed until it is ready and saved through
// the save dialog; the showcase browsed with the keyboard.
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { assert, test, waitFor } from "../lib/harness.mjs";
import { isMp4 } from "../lib/media-files.mjs";
import {
  clickText,
  exists,
  signInByCommands,
  typeInto,
  waitForProjects,
} from "../lib/page-actions.mjs";

// A key press through WebDriver's keyboard, as the user's keyboard would send it.
const keyCodes = { ArrowUp: "\uE013", ArrowDown: "\uE015" };
const pressKey = (app, key) => {
  const value = keyCodes[key] ?? key;
  return app.session.call("POST", "/actions", {
    actions: [
      {
        type: "key",
        id: "keyboard",
        actions: [
          { type: "keyDown", value },
          { type: "keyUp", value },
        ],
      },
    ],
  });
};

const showcaseTitle = (app) =>
  app.run(`return document.querySelector(".showcase-title")?.textContent ?? null;`);

async function makeAndSaveClip(app) {
  await app.service.reset({ demo: true });
  await app.reload();
  await signInByCommands(app);
  await waitForProjects(app);

  await waitFor(() => clickText(app, ".rail-item", "Showcase"), {
    what: "the showcase entry",
  });
  await waitFor(() => clickText(app, ".showcase-new-clip", "Quick clip"), {
    what: "the new-clip button of the showcase",
  });
  await waitFor(
    () => app.run(`return document.querySelectorAll(".clip-cast-card[role=radio]").length > 0;`),
    { what: "the user's actors" },
  );
  // The first ready actor is chosen for the user.
  assert.equal(
    await app.run(
      `return document.querySelector(".clip-cast-card[aria-checked=true] .clip-cast-name")?.textContent;`,
    ),
    "Mira",
  );
  await typeInto(app, ".clip-prompt", "Mira opens an umbrella in the rain and smiles.");
  await waitFor(() => clickText(app, ".clip-footer button", "Generate clip"), {
    what: "the generate button",
  });
  await waitFor(() => clickText(app, ".clip-layer button", "Confirm"), {
    what: "the price confirmation",
  });
  // The AI-consent question comes first on a fresh profile.
  await waitFor(
    async () =>
      (await exists(app, ".clip-result")) || (await clickText(app, "button", "Agree & Continue")),
    { what: "the clip to start" },
  );
  await waitFor(() => exists(app, ".clip-result"), {
    what: "the task view",
  });
  const [started] = await app.service.requests({
    method: "POST",
    path: "/v1/tobrel/image-to-video",
  });
  const body = JSON.parse(started.body);
  assert.equal(body.prompt, "Mira opens an umbrella in the rain and smiles.");
  assert.equal(body.clipMode, "subject");
  assert.equal(body.castCharacterId, 611);

  await waitFor(() => exists(app, ".clip-result-video"), {
    what: "the finished clip",
    timeoutMs: 30000,
  });
  const { clipTasks } = await app.service.control("GET", "/state");
  const reads = await app.service.requests({
    method: "GET",
    path: `/v1/tobrel/task/${clipTasks[0].id}`,
  });
  assert.ok(reads.length >= 2, `${reads.length} task reads`);

  const folder = fs.mkdtempSync(path.join(os.tmpdir(), "sorvanta-clip-"));
  const target = path.join(folder, "my clip.mp4");
  await app.service.answerNextDialog(target);
  assert.ok(await clickText(app, ".clip-result-actions button", "Save video"));
  await waitFor(() => fs.existsSync(target) && fs.statSync(target).size > 1000, {
    what: "the saved video",
  });
  const asked = await app.service.dialogs();
  assert.equal(asked.at(-1).kind, "save");
  assert.equal(asked.at(-1).suggestedName, "Quick clip.mp4");
  const saved = fs.readFileSync(target);
  assert.ok(isMp4(saved), "the saved clip is an MP4 file");
  fs.rmSync(folder, { recursive: true, force: true });
}

test(
  "make a clip from a prompt, follow it until it is ready and save the video",
  async (app) => {
    await makeAndSaveClip(app);
  },
  { timeoutMs: 90000 },
);

test("browse the showcase with the keyboard", async (app) => {
  await app.service.reset({ demo: true });
  await app.reload();
  await waitFor(() => clickText(app, "nav button, aside button", "Showcase"), {
    what: "the showcase entry",
  });
  await waitFor(() => showcaseTitle(app), { what: "the first sample" });
  const entries = await app.run(
    `return [...document.querySelectorAll(".showcase-entry strong")].map((e) => e.textContent);`,
  );
  assert.ok(entries.length >= 5, entries.join(", "));
  assert.equal(await showcaseTitle(app), entries[0]);

  // The keyboard goes to the page once the user has clicked into it.
  await app.session.click(await app.session.find(".showcase-title"));
  // Arrow up on the first item stays; arrow down moves one item at a time.
  await pressKey(app, "ArrowUp");
  assert.equal(await showcaseTitle(app), entries[0]);
  for (const expected of entries.slice(1, 3)) {
    await pressKey(app, "ArrowDown");
    await waitFor(async () => (await showcaseTitle(app)) === expected, {
      what: expected,
    });
    // A slide blocks the next one for a moment; wait until it settles.
    await waitFor(() => app.run(`return !document.querySelector(".showcase-media.is-forward");`));
  }
  await pressKey(app, "ArrowUp");
  await waitFor(async () => (await showcaseTitle(app)) === entries[1], {
    what: entries[1],
  });

  // "m" switches the shared sound on and off.
  const soundLabel = () =>
    app.run(`return document.querySelector(".showcase-sound")?.getAttribute("aria-pressed");`);
  const before = await soundLabel();
  await pressKey(app, "m");
  await waitFor(async () => (await soundLabel()) !== before, {
    what: "the sound switch",
  });

  // The series filter shows dramas only; their action asks to sign in while signed out.
  assert.ok(await clickText(app, ".showcase-filter", "Series"));
  await waitFor(
    async () =>
      (await app.run(
        `return [...document.querySelectorAll(".showcase-entry small")].every((e) => e.textContent === "Series");`,
      )) === true,
    { what: "the series filter" },
  );
  assert.ok(await clickText(app, ".showcase-actions button", "Cast Me"));
  await waitFor(() => exists(app, ".account-connection-sheet"), {
    what: "the sign-in sheet",
  });
});
