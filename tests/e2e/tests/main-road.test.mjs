// The whole main road in the real program: a one-path drama created from an
// idea, its outline reviewed and confirmed, its scripts written; then the
// production sheet — frames (one rejected and drawn again), filming (one shot
// short of credits and filmed again), the final cut, each step marked done on
// the workbench's strip — and the episode video and the script PDF are saved
// through the save dialog, byte for byte what the file host serves. After each
// paid step the balance is the balance before it less the price shown.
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
  savedIn,
  signIn,
  textOf,
  typeKeys,
  valueOf,
  withFinder,
} from "../lib/page-actions.mjs";

const idea = "A night-shift baker finds that her bread makes strangers tell the truth.";
const slow = { timeoutMs: 60000, intervalMs: 250 };
const main = byRole("main");
const form = byRole("dialog", "Director mode");
const sheet = byRole("dialog", "Episode workshop");
const confirmation = byRole("alertdialog", null, { within: sheet });
const consent = byRole("dialog", "About AI Generation");
const episodeTabs = byRole("tab", null, { within: byRole("tablist", "Episodes") });
const steps = byRole("listitem", null, { within: byRole("region", "Episode workshop") });

// The user's points, as the service holds them.
const balance = async (app) => (await app.service.control("GET", "/balance")).balance;

// The figure of "N credits" in a text.
function creditsIn(text) {
  const match = /([\d,]+)\s*credits/.exec(text);
  assert.ok(match, `a price in "${text}"`);
  return Number(match[1].replace(/,/g, ""));
}

// Presses a paid step's Confirm button: the balance then falls by the price it shows.
async function confirmPaid(app, button, what) {
  await waitFor(() => exists(app, button), { what });
  const price = creditsIn(await textOf(app, button));
  const before = await balance(app);
  assert.ok(await click(app, button));
  await waitFor(
    async () =>
      (await balance(app)) === before - price ||
      ((await exists(app, consent)) && click(app, byRole("button", /^Agree/, { within: consent }))),
    { ...slow, what: `${what}: the balance less ${price}` },
  );
  await waitFor(async () => (await balance(app)) === before - price, {
    ...slow,
    what: `${what}: the balance less ${price}`,
  });
  return price;
}

// Starts the next media batch: the quote, its confirmation, and the AI consent the first time.
async function startBatch(app, label) {
  await waitFor(() => click(app, byRole("button", label, { within: sheet })), {
    ...slow,
    what: `the "${label}" button`,
  });
  await confirmPaid(app, byRole("button", /^Confirm/, { within: confirmation }), label);
  await waitFor(async () => !(await exists(app, confirmation)), { what: "the batch to start" });
}

// The sheet's counter of frames drawn or shots filmed, as "done/total".
const counter = async (app, label) =>
  (await textOf(app, byRole("group", label, { within: sheet }))).replace(/\D+/g, "/").slice(1);

// The sheet's line in `role` ("status" or "alert") saying `text`.
const says = (app, role, text) => exists(app, byRole(role, null, { text, within: sheet }));

// The texts of the episode tabs; a tab with a badge is named "Episode N · title · badge".
const tabNames = (app) =>
  withFinder(app, `return E2E.find(arguments[0]).map(E2E.nameOf);`, episodeTabs);

async function savedBytes(app, url) {
  const { base64 } = await app.service.control(
    "GET",
    `/stored-file?url=${encodeURIComponent(url)}`,
  );
  assert.ok(base64, `the file host serves ${url}`);
  return Buffer.from(base64, "base64");
}

test(
  "an idea becomes a drama: outline, scripts, frames, shots and a final cut, saved as a video and a script PDF",
  async (app) => {
    await app.service.reset({ demo: true });
    await app.reload();
    await signIn(app);

    // A new drama from the creation form, as a user makes it.
    await app.session.click(await elementOf(app, byRole("button", "Choose how to shoot")));
    await waitFor(() => click(app, byRole("button", /Director mode/)), {
      what: "the director card of the creation chooser",
    });
    const ideaField = byLabel("Your idea", { within: form });
    await waitFor(() => exists(app, ideaField), { what: "the creation form" });
    await typeKeys(app, ideaField, idea);
    assert.ok(await click(app, byRole("radio", /One path/, { within: form })));
    await waitFor(
      async () =>
        (await textOf(app, byRole("region", "Budget", { within: form }))).includes("credits"),
      { what: "the first episode's price" },
    );
    await waitFor(() => click(app, byRole("button", "Action!", { within: form })), {
      what: "the Action! button",
    });
    // The creation charges what its confirmation says is charged now.
    const layer = byRole("dialog", /./, { within: form });
    await waitFor(() => exists(app, layer), { what: "the price confirmation" });
    const chargedNow = creditsIn(
      /Charged now[^\d]*([\d,]+\s*credits)/.exec(await textOf(app, layer))[1],
    );
    const beforeCreation = await balance(app);
    assert.ok(await click(app, byRole("button", /^Confirm/, { within: layer })));
    await waitFor(() => click(app, byRole("button", /^Agree/, { within: consent })), {
      what: "the AI-consent question",
    });
    await waitFor(async () => !(await exists(app, form)), {
      what: "the form to close after creating",
    });
    await waitFor(async () => (await balance(app)) === beforeCreation - chargedNow, {
      what: `the balance less the ${chargedNow} credits charged now`,
    });
    await waitFor(
      () =>
        exists(
          app,
          byRole("button", /^A night-shift baker/, {
            current: true,
            within: byRole("list", "Dramas"),
          }),
        ),
      { what: "the new drama selected in the rail" },
    );

    // Its outline, reviewed and confirmed; the scripts are written while the test holds
    // the service's progress, so that their writing is seen.
    const outline = await waitFor(
      () =>
        withFinder(
          app,
          `return E2E.find(arguments[0]).map(E2E.nameOf);`,
          byRole("heading", null, { level: 4, within: main }),
        ).then((titles) => titles.length > 0 && titles),
      { ...slow, what: "the outline" },
    );
    await app.service.control("POST", "/progress", { held: true });
    await waitFor(() => click(app, byRole("button", "Confirm Casting · Action!")), {
      what: "the priced outline confirmation",
    });
    const scriptsDialog = byRole("dialog", "Script writing (charged now)");
    await waitFor(() => exists(app, scriptsDialog), { what: "the script price confirmation" });
    const scriptPrice = creditsIn(await textOf(app, scriptsDialog));
    const beforeScripts = await balance(app);
    assert.ok(await click(app, byRole("button", /^Confirm/, { within: scriptsDialog })));
    await waitFor(async () => (await balance(app)) === beforeScripts - scriptPrice, {
      what: `the balance less the ${scriptPrice} credits of the scripts`,
    });
    await waitFor(
      async () => {
        const names = await tabNames(app);
        return (
          names.length === outline.length &&
          names.some((name) => name.endsWith(" · Writing script"))
        );
      },
      { ...slow, what: "the workbench with the scripts being written" },
    );
    const confirmed = (await app.service.requests({ method: "POST" })).filter(({ target }) =>
      /^\/v1\/tobrel\/drama\/project\/\d+\/confirm$/.test(target),
    );
    assert.equal(confirmed.length, 1, "the outline is confirmed once");
    await app.service.control("POST", "/progress", { held: false });
    await waitFor(
      async () =>
        (await tabNames(app)).every((name) => /^\d{2} /.test(name)) &&
        (await textOf(app, steps)).endsWith("Ready"),
      { ...slow, what: "every script written" },
    );

    // The first episode's renders: its second frame is rejected, its third shot runs out of
    // credits, once each.
    await app.service.control("POST", "/media/faults", {
      kind: "image",
      shot: 2,
      status: "failed",
    });
    await app.service.control("POST", "/media/faults", {
      kind: "video",
      shot: 3,
      status: "failed_credits",
    });
    const title = await textOf(app, byRole("heading", null, { level: 2, within: main }));
    await waitFor(() => click(app, byRole("button", "Continue", { within: main })), {
      ...slow,
      what: "the workbench's primary action",
    });
    const script = byLabel("Edit the script", { within: sheet });
    await waitFor(() => exists(app, script), {
      ...slow,
      what: "the production sheet with the script",
    });
    assert.match(
      await valueOf(app, script),
      /night-shift baker finds that her bread makes strangers tell the truth/,
    );

    // Frames: one is rejected by the renderer, and drawing again finishes it.
    assert.ok(await click(app, byRole("tab", "Production", { within: sheet })));
    await startBatch(app, "Draw all frames");
    await waitFor(
      async () =>
        (await says(app, "alert", /did not complete/)) && (await counter(app, "Frames")) === "3/4",
      { ...slow, what: "the frames with one rejected" },
    );
    await startBatch(app, "Draw all frames");
    await waitFor(async () => (await counter(app, "Frames")) === "4/4", {
      ...slow,
      what: "all frames",
    });

    // Filming: one shot runs out of credits, and filming again finishes it.
    await startBatch(app, "Film all shots");
    await waitFor(
      async () =>
        (await says(app, "alert", /did not complete/)) && (await counter(app, "Filming")) === "3/4",
      { ...slow, what: "the shots with one short of credits" },
    );
    await startBatch(app, "Film all shots");
    await waitFor(async () => (await counter(app, "Filming")) === "4/4", {
      ...slow,
      what: "all shots",
    });

    // The final cut.
    assert.ok(await click(app, byRole("tab", "Final cut", { within: sheet })));
    await waitFor(() => click(app, byRole("button", "Assemble episode", { within: sheet })), {
      ...slow,
      what: "the assemble button",
    });
    const preview = `return E2E.find(arguments[0])[0]?.querySelector("video");`;
    const videoUrl = await waitFor(
      () =>
        withFinder(
          app,
          `${preview.replace("return ", "const video = ")} return video?.src ?? "";`,
          sheet,
        ),
      { ...slow, what: "the assembled video" },
    );
    // The window's own player decodes it: a frame of the picture is in. (Whether it then plays
    // on in real time is the software decoder's pace on a loaded virtual screen.)
    await waitFor(
      () =>
        withFinder(
          app,
          `${preview.replace("return ", "const video = ")}
           video.play().catch(() => {});
           return video.videoWidth > 0 && video.readyState >= HTMLMediaElement.HAVE_CURRENT_DATA;`,
          sheet,
        ),
      { ...slow, what: "the assembled video playing" },
    );
    // The workbench's strip followed the work: frames, filming and the final cut are done.
    await waitFor(
      async () =>
        (await countOf(app, steps)) === 4 &&
        withFinder(
          app,
          `return E2E.find(arguments[0]).every((step) => step.textContent.endsWith("Ready"));`,
          steps,
        ),
      { ...slow, what: "every step of the workflow strip done" },
    );

    const folder = fs.mkdtempSync(path.join(os.tmpdir(), "sorvanta-e2e-road-"));
    try {
      const videoPath = path.join(folder, "Night Shift-EP01.mp4");
      await app.service.answerNextDialog(videoPath);
      assert.ok(await click(app, byRole("button", /^Export video/, { within: sheet })));
      await waitFor(() => says(app, "status", savedIn("Night Shift-EP01.mp4", folder)), {
        ...slow,
        what: "the saved video",
      });
      const video = fs.readFileSync(videoPath);
      assert.deepEqual(video, await savedBytes(app, videoUrl));
      assert.ok(isMp4(video), "the saved episode video is an MP4 file");

      const pdfPath = path.join(folder, "Night Shift-script.pdf");
      await app.service.answerNextDialog(pdfPath);
      assert.ok(await click(app, byRole("button", /^Export script PDF/, { within: sheet })));
      await waitFor(
        async () =>
          fs.existsSync(pdfPath) && says(app, "status", savedIn("Night Shift-script.pdf", folder)),
        { ...slow, what: "the saved script" },
      );
      const { url: pdfUrl } = await app.service.control("GET", "/last-export");
      assert.deepEqual(fs.readFileSync(pdfPath), await savedBytes(app, pdfUrl));
      assert.match(fs.readFileSync(pdfPath, "latin1"), /^%PDF-/);

      const asked = await app.service.dialogs();
      // The dialog proposes names made of the drama's title.
      assert.deepEqual(
        asked.map(({ kind, suggestedName }) => [kind, suggestedName]),
        [
          ["save", `${title}-EP01.mp4`],
          ["save", `${title}-script.pdf`],
        ],
      );
    } finally {
      fs.rmSync(folder, { recursive: true, force: true });
    }
  },
  { timeoutMs: 240000 },
);
