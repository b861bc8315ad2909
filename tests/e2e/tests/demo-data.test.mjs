// The demo's own data in the real program: a second account below Pro with its
// own studio and cast, the Pro-only restyle and the used-up free redraws, a
// finished short whose script is saved, and a demo service that keeps a made
// drama and the sign-in across a restart of the service and the program.
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { assert, test, waitFor } from "../lib/harness.mjs";
import {
  clickText,
  exists,
  signInByCommands,
  textOf,
  typeInto,
  waitForProjects,
} from "../lib/page-actions.mjs";

const FREE_EMAIL = "free@sorvanta.test";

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
    await waitFor(() => clickText(app, ".rail-item", "My Cast"), { what: "the My Cast entry" });
    await waitFor(() => clickText(app, ".cast-library-header button", "New character"), {
      what: "the new-character button",
    });
    assert.equal(await app.run(`return document.querySelectorAll(".project-row").length;`), 0);
    await waitFor(async () => (await typeInto(app, ".cast-editor input", "Ada")) === "Ada", {
      what: "the name field",
    });
    await typeInto(app, ".cast-editor textarea", "A lighthouse painter with a cheerful voice.");
    await waitFor(() => clickText(app, ".cast-editor button", "Create character"), {
      what: "the sketch button",
    });
    await waitFor(
      async () =>
        !(await exists(app, ".cast-editor")) ||
        ((await clickText(app, "button", "Agree & Continue")) && false),
      { what: "the character to be created" },
    );
    // Only the new character is this account's own: the demo user's are not listed.
    await waitFor(
      () =>
        app.run(
          `const cards = [...document.querySelectorAll(".cast-card")].map((c) => c.textContent);
           return cards.some((t) => t.includes("Ada") && !t.includes("Sketching"))
             && !cards.some((t) => t.includes("Mira"));`,
        ),
      { what: "Ada's drawn portrait", timeoutMs: 30000 },
    );
    await waitFor(() => clickText(app, ".cast-card", "Ada"), { what: "Ada's card" });
    const restyle = await waitFor(
      () =>
        app.run(
          `return [...document.querySelectorAll(".cast-styles button")]
             .find((b) => b.textContent.includes("Generate style"))?.textContent ?? "";`,
        ),
      { what: "the restyle button" },
    );
    assert.match(restyle, /Pro only/);
    assert.ok(await clickText(app, ".cast-styles button", "Generate style"));
    await waitFor(async () => /Pro feature/.test(await textOf(app, ".cast-editor")), {
      what: "the Pro hint",
    });
    // Leo, the account's own lead, has used both free redraws: the Pro text, no request.
    await app.run(`document.querySelector(".cast-editor .modal-header .icon-button").click();`);
    await waitFor(() => clickText(app, ".cast-card", "Leo"), { what: "Leo's card" });
    await waitFor(async () => /0 free redraws left/.test(await textOf(app, ".cast-styles")), {
      what: "Leo's free redraws",
    });
    assert.ok(await clickText(app, ".cast-styles button", "Redraw portrait"));
    await waitFor(
      async () => /Upgrade to Pro for unlimited redraws/.test(await textOf(app, ".cast-editor")),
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
  await waitFor(() => clickText(app, ".rail-item", "Works"), { what: "the Works entry" });
  await waitFor(
    () =>
      app.run(
        `const card = [...document.querySelectorAll(".drama-card")]
           .find((element) => element.textContent.includes("The Umbrella Exchange"));
         const menu = card?.querySelector(".works-export-menu button");
         if (!menu) return false;
         menu.click();
         return true;`,
      ),
    { what: "the short's work actions" },
  );
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), "sorvanta-short-"));
  try {
    const pdfPath = path.join(folder, "The Umbrella Exchange-script.pdf");
    await app.service.answerNextDialog(pdfPath);
    await waitFor(() => clickText(app, ".works-export-list button", "Export script PDF"), {
      what: "the script export",
    });
    await waitFor(
      async () =>
        fs.existsSync(pdfPath) &&
        (await textOf(app, ".works-status")) === "Saved · The Umbrella Exchange-script.pdf",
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
    const rowOfIdea = () =>
      app.run(
        `return [...document.querySelectorAll(".project-row")].some((row) => row.textContent.includes(arguments[0]));`,
        "A keeper of lost umbrellas",
      );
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
