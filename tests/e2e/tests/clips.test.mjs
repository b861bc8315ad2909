// Quick clips and the showcase in the real program: a clip made from a prompt
// with one of the user's actors, followed until it is ready and saved through
// the save dialog; the showcase browsed with the keyboard.
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { assert, test, waitFor } from "../lib/harness.mjs";
import { isMp4 } from "../lib/media-files.mjs";
import {
  byLabel,
  byRole,
  click,
  countOf,
  elementOf,
  exists,
  place,
  pressKeys,
  signInByCommands,
  typeInto,
  waitForProjects,
  withFinder,
} from "../lib/page-actions.mjs";

const main = byRole("main");
const clip = byRole("dialog", "Quick clip");
const actors = byRole("radiogroup", "Who's in it", { within: clip });
const title = byRole("heading", null, { level: 2, within: main });
// Playlist entries are named "NN title kind".
const playlist = byRole("button", null, { within: byRole("navigation", "Playlist") });
const entryNames = (app) =>
  withFinder(app, `return E2E.find(arguments[0]).map(E2E.nameOf);`, playlist);

const showcaseTitle = (app) =>
  withFinder(app, `return E2E.find(arguments[0])[0]?.textContent ?? null;`, title);
const clipVideo = (app) =>
  withFinder(app, `return !!E2E.find(arguments[0])[0]?.querySelector("video");`, clip);

async function makeAndSaveClip(app) {
  await app.service.reset({ demo: true });
  await app.service.holdClips();
  await app.reload();
  await signInByCommands(app);
  await waitForProjects(app);

  await waitFor(() => click(app, place("Showcase")), { what: "the showcase entry" });
  await waitFor(() => click(app, byRole("button", "New quick clip", { within: main })), {
    what: "the new-clip button of the showcase",
  });
  await waitFor(async () => (await countOf(app, byRole("radio", null, { within: actors }))) > 0, {
    what: "the user's actors",
  });
  // The first ready actor is chosen for the user.
  assert.ok(await exists(app, byRole("radio", "Mira", { checked: true, within: actors })));
  await typeInto(
    app,
    byLabel("What happens", { within: clip }),
    "Mira opens an umbrella in the rain and smiles.",
  );
  await waitFor(() => click(app, byRole("button", /^Generate clip/, { within: clip })), {
    what: "the generate button",
  });
  await waitFor(
    () => click(app, byRole("button", /^Confirm/, { within: byRole("dialog", "Generate clip") })),
    { what: "the price confirmation" },
  );
  // The AI-consent question comes first on a fresh profile; the task view offers the clips.
  const taskView = byRole("button", "Open my clips", { within: clip });
  await waitFor(
    async () =>
      (await exists(app, taskView)) || (await click(app, byRole("button", "Agree & Continue"))),
    { what: "the clip to start" },
  );
  await waitFor(() => exists(app, taskView), { what: "the task view" });
  const [started] = await app.service.requests({
    method: "POST",
    path: "/v1/tobrel/image-to-video",
  });
  const body = JSON.parse(started.body);
  assert.equal(body.prompt, "Mira opens an umbrella in the rain and smiles.");
  assert.equal(body.clipMode, "subject");
  assert.equal(body.castCharacterId, 611);

  // The clip runs until the service is told to finish it: the page keeps following it.
  const { clipTasks } = await app.service.control("GET", "/state");
  const taskReads = () =>
    app.service.requests({ method: "GET", path: `/v1/tobrel/task/${clipTasks[0].id}` });
  await waitFor(async () => (await taskReads()).length >= 2, {
    what: "the page following the clip",
    timeoutMs: 30000,
  });
  assert.equal(await clipVideo(app), false, "no video while the clip runs");
  assert.deepEqual(await app.service.finishClips(), { finished: [clipTasks[0].id] });
  await waitFor(() => clipVideo(app), { what: "the finished clip" });

  const folder = fs.mkdtempSync(path.join(os.tmpdir(), "sorvanta-clip-"));
  const target = path.join(folder, "my clip.mp4");
  await app.service.answerNextDialog(target);
  assert.ok(await click(app, byRole("button", "Save video", { within: clip })));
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
  await waitFor(() => click(app, place("Showcase")), { what: "the showcase entry" });
  await waitFor(() => showcaseTitle(app), { what: "the first sample" });
  const entries = (await entryNames(app)).map((name) =>
    name.replace(/^\d{2} /, "").replace(/ (Series|Quick clip)$/, ""),
  );
  assert.ok(entries.length >= 5, entries.join(", "));
  assert.equal(await showcaseTitle(app), entries[0]);

  // The keyboard goes to the page once the user has clicked into it.
  await app.session.click(await elementOf(app, title));
  // Arrow up on the first item stays; arrow down moves one item at a time.
  await pressKeys(app, "ArrowUp");
  assert.equal(await showcaseTitle(app), entries[0]);
  for (const expected of entries.slice(1, 3)) {
    await pressKeys(app, "ArrowDown");
    await waitFor(async () => (await showcaseTitle(app)) === expected, {
      what: expected,
    });
    // A slide blocks the next one for a moment; wait until it settles.
    await waitFor(() => app.run(`return !document.querySelector(".showcase-media.is-forward");`));
  }
  await pressKeys(app, "ArrowUp");
  await waitFor(async () => (await showcaseTitle(app)) === entries[1], {
    what: entries[1],
  });

  // "m" switches the shared sound on and off.
  const soundLabel = () =>
    exists(app, byRole("button", /to browse/, { pressed: true, within: main }));
  const before = await soundLabel();
  await pressKeys(app, "m");
  await waitFor(async () => (await soundLabel()) !== before, {
    what: "the sound switch",
  });

  // The series filter shows dramas only; their action asks to sign in while signed out.
  assert.ok(await click(app, byRole("button", "Series", { within: byRole("group", "Show") })));
  await waitFor(async () => (await entryNames(app)).every((name) => name.endsWith(" Series")), {
    what: "the series filter",
  });
  assert.ok(await click(app, byRole("button", "Cast Me", { within: main })));
  await waitFor(() => exists(app, byRole("dialog", "Account and settings")), {
    what: "the sign-in sheet",
  });
});
