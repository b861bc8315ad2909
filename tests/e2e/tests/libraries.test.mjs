// The libraries in the real program: a cast character made from a photo, whose portrait
// arrives while My Cast is open; a deleted drama restored from Works and its script saved; a
// clip handed from the quick clip dialog to Works while it is still being made.
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { assert, test, waitFor } from "../lib/harness.mjs";
import {
  byLabel,
  byRole,
  click,
  countOf,
  exists,
  place,
  savedIn,
  signInByCommands as signIn,
  typeInto,
  withFinder,
} from "../lib/page-actions.mjs";
import { writePng } from "../lib/pictures.mjs";

const main = byRole("main");
const editor = byRole("dialog", "New character");
const library = byRole("main", "My Cast");
const typeName = (app, text) => typeInto(app, byLabel("Name", { within: editor }), text);

test("create a cast character from a photo and see its portrait arrive", async (app) => {
  await app.service.reset({ demo: true });
  await app.reload();
  await signIn(app);
  await waitFor(() => click(app, place("My Cast")), { what: "the My Cast entry" });
  await waitFor(() => click(app, byRole("button", "New character", { within: library })), {
    what: "the new-character button",
  });
  await waitFor(async () => (await typeName(app, "Juno")) === "Juno", {
    what: "the name field",
  });

  const folder = fs.mkdtempSync(path.join(os.tmpdir(), "sorvanta-cast-"));
  const photo = writePng(path.join(folder, "juno.png"), [200, 150, 90]);
  await app.service.answerNextDialog(photo);
  await waitFor(() => click(app, byRole("button", "Add a photo", { within: editor })), {
    what: "the add-photo tile",
  });
  await waitFor(() => click(app, byRole("button", /^I have permission/)), {
    what: "the photo consent",
  });
  await waitFor(
    async () => (await countOf(app, byRole("img", "juno.png", { within: editor }))) === 1,
    {
      what: "the uploaded photo",
    },
  );
  await waitFor(() => click(app, byRole("button", /^Sketch this character/, { within: editor })), {
    what: "the sketch button",
  });
  // The AI-consent question comes first on a fresh profile.
  await waitFor(
    async () =>
      !(await exists(app, editor)) ||
      ((await click(app, byRole("button", "Agree & Continue"))) && false),
    { what: "the character to be created" },
  );
  const juno = byRole("button", /\bJuno\b/, { within: library });
  await waitFor(
    () => exists(app, byRole("button", /\bJuno\b/, { text: "Sketching", within: library })),
    {
      what: "the new character's pending portrait",
    },
  );
  await waitFor(
    () =>
      withFinder(
        app,
        `const card = E2E.find(arguments[0])[0];
         return !!card?.querySelector("img") && !card.textContent.includes("Sketching");`,
        juno,
      ),
    { what: "the drawn portrait", timeoutMs: 30000 },
  );
});

test("restore a deleted drama from Works and save its script PDF", async (app) => {
  await app.service.reset({ demo: true });
  await app.reload();
  await signIn(app);
  await waitFor(() => click(app, place("Works")), { what: "the Works entry" });
  await waitFor(() => click(app, byRole("button", /^Recently Deleted/, { within: main })), {
    what: "the recently deleted bin",
  });
  const restore = byRole("button", "Restore · Midnight Radio", { within: main });
  await waitFor(() => click(app, restore), { what: "the deleted drama's restore button" });
  await waitFor(async () => !(await exists(app, restore)), {
    what: "the drama to leave the bin",
  });
  await waitFor(() => click(app, byRole("button", /^Back\b/, { within: main })), {
    what: "the way back to the works",
  });
  await waitFor(() => click(app, byRole("button", "Work actions · Midnight Radio")), {
    what: "the restored drama's work actions",
  });

  const folder = fs.mkdtempSync(path.join(os.tmpdir(), "sorvanta-works-"));
  try {
    const pdfPath = path.join(folder, "Midnight Radio-script.pdf");
    await app.service.answerNextDialog(pdfPath);
    await waitFor(() => click(app, byRole("button", "Export script PDF", { within: main })), {
      what: "the script export",
    });
    await waitFor(
      async () =>
        fs.existsSync(pdfPath) &&
        exists(
          app,
          byRole("status", null, {
            text: savedIn("Midnight Radio-script.pdf", folder),
            within: main,
          }),
        ),
      { what: "the saved script" },
    );
    const { url } = await app.service.control("GET", "/last-export");
    const { base64 } = await app.service.control(
      "GET",
      `/stored-file?url=${encodeURIComponent(url)}`,
    );
    assert.ok(base64, `the file host serves ${url}`);
    assert.deepEqual(fs.readFileSync(pdfPath), Buffer.from(base64, "base64"));
    assert.match(fs.readFileSync(pdfPath, "latin1"), /^%PDF-/);
    const asked = await app.service.dialogs();
    assert.deepEqual(
      asked.map(({ kind, suggestedName }) => [kind, suggestedName]),
      [["save", "Midnight Radio-script.pdf"]],
    );
  } finally {
    fs.rmSync(folder, { recursive: true, force: true });
  }
});

test(
  "a clip still being made is followed in Works until it is done",
  async (app) => {
    await app.service.reset({ demo: true });
    await app.reload();
    await signIn(app);
    await waitFor(() => click(app, place("Showcase")), { what: "the showcase entry" });
    await waitFor(() => click(app, byRole("button", "New quick clip", { within: main })), {
      what: "the new-clip button",
    });
    const clip = byRole("dialog", "Quick clip");
    await waitFor(
      () =>
        exists(
          app,
          byRole("radio", null, { checked: true, within: byRole("radiogroup", "Who's in it") }),
        ),
      { what: "the chosen actor" },
    );
    await typeInto(
      app,
      byLabel("What happens", { within: clip }),
      "Mira feeds the pigeons on a snowy bridge.",
    );
    await waitFor(() => click(app, byRole("button", /^Generate clip/, { within: clip })), {
      what: "the generate button",
    });
    await waitFor(
      () => click(app, byRole("button", /^Confirm/, { within: byRole("dialog", "Generate clip") })),
      { what: "the price confirmation" },
    );
    const openClips = byRole("button", "Open my clips", { within: clip });
    await waitFor(
      async () =>
        (await exists(app, openClips)) ||
        ((await click(app, byRole("button", "Agree & Continue"))) && false),
      { what: "the clip to start" },
    );
    await waitFor(() => click(app, openClips), { what: "the way to the clips" });

    const focused = (text) =>
      exists(
        app,
        byRole("article", null, {
          current: true,
          text: new RegExp(
            `Mira feeds the pigeons[\\s\\S]*${text}|${text}[\\s\\S]*Mira feeds the pigeons`,
          ),
        }),
      );
    await waitFor(() => focused("Generating…"), {
      what: "the followed clip, still being made",
    });
    assert.ok(
      await exists(
        app,
        byRole("button", /^Quick clips/, {
          pressed: true,
          within: byRole("group", "Kind of work"),
        }),
      ),
      "the quick clips are shown",
    );
    await waitFor(() => focused("Completed"), {
      what: "the followed clip, done",
      timeoutMs: 30000,
    });
    const {
      clipTasks: [task],
    } = await app.service.control("GET", "/state");
    const reads = await app.service.requests({
      method: "GET",
      path: `/v1/tobrel/task/${task.id}`,
    });
    assert.ok(reads.length >= 2, `${reads.length} reads of the followed task`);
  },
  { timeoutMs: 120000 },
);
