// The demo's own data in the real program: a second account below Pro with its
// own studio and cast, the Pro-only restyle and the used-up free redraws, a
// finished short whose script is saved, and a demo service that keeps a made
// drama and the sign-in across a restart of the service and the program.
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
  projectRow,
  projectRows,
  savedIn,
  signInByCommands,
  textOf,
  typeInto,
  waitForProjects,
  withFinder,
} from "../lib/page-actions.mjs";

const FREE_EMAIL = "free@sorvanta.test";
const library = byRole("main", "My Cast");
const newCharacter = byRole("dialog", "New character");
const character = byRole("dialog", "Edit");

test(
  "a free account sees only its own dramas and cast and meets the Pro-only restyle and redraw limit",
  async (app) => {
    await app.service.reset({ demo: true });
    await signInByCommands(app, { email: FREE_EMAIL });
    await waitFor(
      async () => (await app.service.requests({ path: "/v1/tobrel/drama/projects" })).length > 0,
      {
        what: "the project list read",
      },
    );
    await waitFor(() => click(app, place("My Cast")), { what: "the My Cast entry" });
    await waitFor(() => click(app, byRole("button", "New character", { within: library })), {
      what: "the new-character button",
    });
    assert.equal(await countOf(app, projectRows), 0);
    await waitFor(
      async () => (await typeInto(app, byLabel("Name", { within: newCharacter }), "Ada")) === "Ada",
      { what: "the name field" },
    );
    await typeInto(
      app,
      byLabel("Description", { within: newCharacter }),
      "A lighthouse painter with a cheerful voice.",
    );
    await waitFor(
      () => click(app, byRole("button", "Create character", { within: newCharacter })),
      {
        what: "the sketch button",
      },
    );
    await waitFor(
      async () =>
        !(await exists(app, newCharacter)) ||
        ((await click(app, byRole("button", "Agree & Continue"))) && false),
      { what: "the character to be created" },
    );
    // Only the new character is this account's own: the demo user's are not listed.
    await waitFor(
      () =>
        withFinder(
          app,
          `const names = E2E.find(arguments[0]).map(E2E.nameOf);
           return names.some((name) => /\\bAda\\b/.test(name) && !name.includes("Sketching"))
             && !names.some((name) => /\\bMira\\b/.test(name));`,
          byRole("button", null, { within: library }),
        ),
      { what: "Ada's drawn portrait", timeoutMs: 30000 },
    );
    await waitFor(() => click(app, byRole("button", /^Ada\s/, { within: library })), {
      what: "Ada's card",
    });
    const generate = byRole("button", /^Generate style/);
    const restyle = await waitFor(() => textOf(app, generate), { what: "the restyle button" });
    assert.match(restyle, /Pro only/);
    assert.ok(await click(app, generate));
    await waitFor(async () => /Pro feature/.test(await textOf(app, character)), {
      what: "the Pro hint",
    });
    // Leo, the account's own lead, has used both free redraws: the Pro text, no request.
    assert.ok(await click(app, byRole("button", "Close", { within: character })));
    await waitFor(() => click(app, byRole("button", /^Leo\s/, { within: library })), {
      what: "Leo's card",
    });
    const portrait = byRole("region", "Current portrait", { within: character });
    await waitFor(async () => /0 free redraws left/.test(await textOf(app, portrait)), {
      what: "Leo's free redraws",
    });
    assert.ok(await click(app, byRole("button", "Redraw portrait", { within: character })));
    await waitFor(
      async () => /Upgrade to Pro for unlimited redraws/.test(await textOf(app, character)),
      {
        what: "the Pro text",
      },
    );
    assert.equal(
      (await app.service.requests({ method: "POST" })).filter(({ target }) =>
        /\/(restyle|redraw)$/.test(target),
      ).length,
      0,
      "nothing is ordered",
    );
  },
  { timeoutMs: 120000 },
);

test("a finished short of the demo saves its script as a PDF", async (app) => {
  await app.service.reset({ demo: true });
  await signInByCommands(app);
  await waitForProjects(app);
  await waitFor(() => click(app, place("Works")), { what: "the Works entry" });
  await waitFor(() => click(app, byRole("button", "Work actions · The Umbrella Exchange")), {
    what: "the short's work actions",
  });
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), "sorvanta-short-"));
  try {
    const pdfPath = path.join(folder, "The Umbrella Exchange-script.pdf");
    await app.service.answerNextDialog(pdfPath);
    await waitFor(() => click(app, byRole("button", "Export script PDF")), {
      what: "the script export",
    });
    const saved = savedIn("The Umbrella Exchange-script.pdf", folder);
    await waitFor(
      async () => fs.existsSync(pdfPath) && exists(app, byRole("status", null, { text: saved })),
      { what: "the saved script" },
    );
    assert.match(fs.readFileSync(pdfPath, "latin1"), /^%PDF-/);
  } finally {
    fs.rmSync(folder, { recursive: true, force: true });
  }
});

test(
  "the demo keeps a made drama and the sign-in across a restart",
  async (app) => {
    const data = fs.mkdtempSync(path.join(os.tmpdir(), "sorvanta-demo-data-"));
    const idea = "A keeper of lost umbrellas finds her own.";
    // The title is the idea's first words that fit the title's 30 characters.
    const rowOfIdea = () => exists(app, projectRow("A keeper of lost umbrellas…"));
    try {
      app.service.restart(["--demo", "--data-dir", data]);
      await signInByCommands(app);
      await waitForProjects(app, 5);
      const made = await app.invoke("api_request", {
        method: "POST",
        path: "v1/tobrel/drama/project",
        body: {
          idempotencyKey: "e2e-kept-across-runs",
          inputType: "idea",
          inputText: idea,
          artStyle: "anime",
          videoRatio: "9:16",
          mode: "oneshot",
          episodeLength: "short",
          videoResolution: "480p",
        },
        language: "en",
      });
      assert.equal(made.ok && made.value.status, 200, JSON.stringify(made));
      await app.reload();
      await waitFor(rowOfIdea, { what: "the new drama in the rail" });

      // The service and the program start again: still signed in, the drama is there.
      app.service.restart(["--demo", "--data-dir", data]);
      await app.reload();
      await waitFor(rowOfIdea, { what: "the drama made before the restart" });
      assert.deepEqual(await app.invoke("has_access_token"), { ok: true, value: true });
    } finally {
      app.service.restart();
      fs.rmSync(data, { recursive: true, force: true });
    }
  },
  { timeoutMs: 120000 },
);
