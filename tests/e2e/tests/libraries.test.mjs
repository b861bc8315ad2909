// The libraries in the real program: a cast character made from a photo, whose portrait
// arrives while My Cast is open.
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { assert, test, waitFor } from "../lib/harness.mjs";
import {
  clickText as clickButtonWithText,
  signInByCommands as signIn,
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
  await waitFor(
    () =>
      clickButtonWithText(app, ".cast-library-header button", "New character"),
    {
      what: "the new-character button",
    },
  );
  await waitFor(async () => (await typeName(app, "Juno")) === "Juno", {
    what: "the name field",
  });

  const folder = fs.mkdtempSync(path.join(os.tmpdir(), "sorvanta-cast-"));
  const photo = writePng(path.join(folder, "juno.png"), [200, 150, 90]);
  await app.service.answerNextDialog(photo);
  await waitFor(
    () => clickButtonWithText(app, ".cast-editor button", "Add a photo"),
    {
      what: "the add-photo tile",
    },
  );
  await waitFor(
    () => clickButtonWithText(app, ".cast-layer button", "I have permission"),
    {
      what: "the photo consent",
    },
  );
  await waitFor(
    () =>
      app.run(
        `return document.querySelectorAll(".cast-photos img").length === 1;`,
      ),
    {
      what: "the uploaded photo",
    },
  );
  await waitFor(
    () =>
      clickButtonWithText(app, ".cast-editor button", "Sketch this character"),
    { what: "the sketch button" },
  );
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
