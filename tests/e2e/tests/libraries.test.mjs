// The libraries in the real program: a cast character made from a photo, whose portrait
// arrives while My Cast is open; a deleted drama restored from Works and its script saved; a
// clip handed from the quick clip dialog to Works while it is still being made.
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { assert, test, waitFor } from "../lib/harness.mjs";
import {
  clickText as clickButtonWithText,
  exists,
  signInByCommands as signIn,
  textOf,
  typeInto,
} from "../lib/page-actions.mjs";
import { writePng } from "../lib/pictures.mjs";

const typeName = (app, text) => typeInto(app, ".cast-editor input", text);

test("create a cast character from a photo and see its portrait arrive", async (app) => {
  await app.service.reset({ demo: true });
  await app.reload();
  await signIn(app);
  await waitFor(() => clickButtonWithText(app, ".rail-item", "My Cast"), {
    what: "the My Cast entry",
  });
  await waitFor(() => clickButtonWithText(app, ".cast-library-header button", "New character"), {
    what: "the new-character button",
  });
  await waitFor(async () => (await typeName(app, "Juno")) === "Juno", {
    what: "the name field",
  });

  const folder = fs.mkdtempSync(path.join(os.tmpdir(), "sorvanta-cast-"));
  const photo = writePng(path.join(folder, "juno.png"), [200, 150, 90]);
  await app.service.answerNextDialog(photo);
  await waitFor(() => clickButtonWithText(app, ".cast-editor button", "Add a photo"), {
    what: "the add-photo tile",
  });
  await waitFor(() => clickButtonWithText(app, ".cast-consent button", "I have permission"), {
    what: "the photo consent",
  });
  await waitFor(
    () => app.run(`return document.querySelectorAll(".cast-photos img").length === 1;`),
    {
      what: "the uploaded photo",
    },
  );
  await waitFor(() => clickButtonWithText(app, ".cast-editor button", "Sketch this character"), {
    what: "the sketch button",
  });
  // The AI-consent question comes first on a fresh profile.
  await waitFor(
    async () =>
      !(await app.run(`return !!document.querySelector(".cast-editor");`)) ||
      ((await clickButtonWithText(app, "button", "Agree & Continue")) && false),
    { what: "the character to be created" },
  );
  await waitFor(
    () =>
      app.run(
        `return [...document.querySelectorAll(".cast-card")]
           .some((card) => card.textContent.includes("Juno") && card.textContent.includes("Sketching"));`,
      ),
    { what: "the new character's pending portrait" },
  );
  await waitFor(
    () =>
      app.run(
        `const card = [...document.querySelectorAll(".cast-card")]
           .find((element) => element.textContent.includes("Juno"));
         return !!card?.querySelector("img") && !card.textContent.includes("Sketching");`,
      ),
    { what: "the drawn portrait", timeoutMs: 30000 },
  );
});

test("restore a deleted drama from Works and save its script PDF", async (app) => {
  await app.service.reset({ demo: true });
  await app.reload();
  await signIn(app);
  await waitFor(() => clickButtonWithText(app, ".rail-item", "Works"), {
    what: "the Works entry",
  });
  await waitFor(() => clickButtonWithText(app, ".works-bin-toggle", "Recently Deleted"), {
    what: "the recently deleted bin",
  });
  await waitFor(
    () =>
      app.run(
        `const entry = [...document.querySelectorAll(".works-bin-entry")]
           .find((element) => element.textContent.includes("Midnight Radio"));
         const restore = entry?.querySelector("button");
         if (!restore || restore.disabled) return false;
         restore.click();
         return true;`,
      ),
    { what: "the deleted drama's restore button" },
  );
  await waitFor(
    () =>
      app.run(
        `return ![...document.querySelectorAll(".works-bin-entry")]
           .some((element) => element.textContent.includes("Midnight Radio"));`,
      ),
    { what: "the drama to leave the bin" },
  );
  await waitFor(() => clickButtonWithText(app, ".works-bin-toggle", "Back"), {
    what: "the way back to the works",
  });
  await waitFor(
    () =>
      app.run(
        `const card = [...document.querySelectorAll(".drama-card")]
           .find((element) => element.textContent.includes("Midnight Radio"));
         const menu = card?.querySelector(".works-export-menu button");
         if (!menu) return false;
         menu.click();
         return true;`,
      ),
    { what: "the restored drama's work actions" },
  );

  const folder = fs.mkdtempSync(path.join(os.tmpdir(), "sorvanta-works-"));
  try {
    const pdfPath = path.join(folder, "Midnight Radio-script.pdf");
    await app.service.answerNextDialog(pdfPath);
    await waitFor(
      () => clickButtonWithText(app, ".works-export-list button", "Export script PDF"),
      { what: "the script export" },
    );
    await waitFor(
      async () =>
        fs.existsSync(pdfPath) &&
        (await textOf(app, ".works-status")) === "Saved · Midnight Radio-script.pdf",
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
    await waitFor(() => clickButtonWithText(app, ".rail-item", "Showcase"), {
      what: "the showcase entry",
    });
    await waitFor(() => clickButtonWithText(app, ".showcase-new-clip", "Quick clip"), {
      what: "the new-clip button",
    });
    await waitFor(() => exists(app, ".clip-cast-card[aria-checked=true]"), {
      what: "the chosen actor",
    });
    await typeInto(app, ".clip-prompt", "Mira feeds the pigeons on a snowy bridge.");
    await waitFor(() => clickButtonWithText(app, ".clip-footer button", "Generate clip"), {
      what: "the generate button",
    });
    await waitFor(() => clickButtonWithText(app, ".clip-layer button", "Confirm"), {
      what: "the price confirmation",
    });
    await waitFor(
      async () =>
        (await exists(app, ".clip-result")) ||
        ((await clickButtonWithText(app, "button", "Agree & Continue")) && false),
      { what: "the clip to start" },
    );
    await waitFor(() => clickButtonWithText(app, ".clip-result-actions button", "Open my clips"), {
      what: "the way to the clips",
    });

    const focused = (text) =>
      app.run(
        `const card = document.querySelector(".clip-card.is-focused");
         return !!card && card.textContent.includes("Mira feeds the pigeons") &&
           card.textContent.includes(arguments[0]);`,
        text,
      );
    await waitFor(() => focused("Generating…"), {
      what: "the followed clip, still being made",
    });
    assert.ok(
      await app.run(
        `return [...document.querySelectorAll("button[aria-pressed=true]")]
           .some((chip) => chip.textContent.includes("Quick clips"));`,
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
