// The main screens in the real window against the WCAG 2.1 A and AA rules of the
// accessibility engine the page's development dependencies bring, and the
// keyboard's first stop: the skip link to the main area.
import fs from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";

import { assert, test, waitFor } from "../lib/harness.mjs";
import {
  byLabel,
  byRole,
  click,
  elementOf,
  exists,
  projectRow,
  signIn,
  waitForProjects,
  withFinder,
} from "../lib/page-actions.mjs";

const engine = fs.readFileSync(
  path.join(
    path.dirname(fileURLToPath(import.meta.url)),
    "../../../web/node_modules/axe-core/axe.min.js",
  ),
  "utf8",
);

// The violations on the page as it stands: rule, and where (a few elements each).
async function violations(app) {
  await app.run(`if (!window.axe) { ${engine} } return true;`);
  const found = await app.session.executeAsync(
    `const done = arguments[arguments.length - 1];
     // Colours are judged as they settle: a dialog still fading in reads as low contrast.
     const settling = document
       .getAnimations()
       .filter((animation) => Number.isFinite(animation.effect?.getComputedTiming().endTime ?? Infinity));
     Promise.all(settling.map((animation) => animation.finished.catch(() => null)))
       .then(() => window.axe.run(document, { runOnly: { type: "tag", values: ["wcag2a", "wcag2aa", "wcag21a", "wcag21aa"] } }))
       .then((result) => done(result.violations.map((rule) => ({
         rule: rule.id,
         where: rule.nodes.slice(0, 4).map((node) => node.target.join(" ")),
       }))))
       .catch((error) => done([{ rule: "engine", where: [String(error)] }]));`,
  );
  return found;
}

async function assertClean(app, screen) {
  const found = await violations(app);
  assert.deepEqual(found, [], `${screen}: ${JSON.stringify(found, null, 1)}`);
}

const main = byRole("main");
const directorForm = byRole("dialog", "Director mode");
const sheet = byRole("dialog", "Episode workshop");

const openProject = (app, title) =>
  waitFor(() => click(app, projectRow(title)), { what: `the rail entry ${title}` });

const closeTopDialog = (app) =>
  app.run(`window.dispatchEvent(new KeyboardEvent("keydown", { key: "Escape" })); return true;`);

test(
  "the main screens pass the WCAG 2.1 A and AA checks",
  async (app) => {
    await app.service.reset({ demo: true });
    await app.reload();
    await waitFor(() => exists(app, byRole("complementary", "Studio navigation")), {
      what: "the shell",
    });
    await assertClean(app, "signed out");

    await signIn(app);
    await waitForProjects(app, 5);
    await assertClean(app, "workspace");

    await app.session.click(await elementOf(app, byRole("button", "Choose how to shoot")));
    const director = byRole("button", /Director mode/);
    await waitFor(() => exists(app, director), { what: "the creation chooser" });
    await assertClean(app, "creation chooser");
    await waitFor(() => click(app, director), { what: "the director card" });
    await waitFor(() => exists(app, byLabel("Your idea", { within: directorForm })), {
      what: "the creation form",
    });
    await assertClean(app, "creation form");
    assert.deepEqual(
      await withFinder(
        app,
        `const [form, close, action] = [...arguments].map((target) => E2E.find(target)[0]);
         const inView = (element) => {
           const box = element.getBoundingClientRect();
           return box.top >= 0 && box.bottom <= innerHeight;
         };
         form.scrollTop = form.scrollHeight / 2;
         return { close: inView(close), action: inView(action) };`,
        directorForm,
        byRole("button", "Close", { within: directorForm }),
        byRole("button", "Action!", { within: directorForm }),
      ),
      { close: true, action: true },
      "a long dialog scrolls its body under a header and actions that stay in view",
    );
    await closeTopDialog(app);
    await waitFor(async () => !(await exists(app, directorForm)), {
      what: "the creation form to close",
    });

    await openProject(app, "Paper Moon Bakery");
    await waitFor(() => exists(app, byRole("heading", null, { level: 4, within: main })), {
      what: "the outline",
    });
    await assertClean(app, "outline review");

    await openProject(app, "The Last Train to Harbor City");
    await waitFor(
      () => exists(app, byRole("button", /^\d{2}\s/, { within: byRole("region", "Scene board") })),
      { what: "the workbench" },
    );
    await assertClean(app, "workbench");
    await waitFor(() => click(app, byRole("button", "Continue", { within: main })), {
      what: "the workbench's main action",
    });
    await waitFor(() => exists(app, byRole("tablist", null, { within: sheet })), {
      what: "the production sheet",
    });
    await assertClean(app, "production sheet");
    await closeTopDialog(app);
    await waitFor(async () => !(await exists(app, sheet)), {
      what: "the production sheet to close",
    });

    await app.session.click(await elementOf(app, byRole("button", "Account and settings")));
    await waitFor(() => exists(app, byRole("dialog", "Account and settings")), {
      what: "the account centre",
    });
    await assertClean(app, "account centre");
  },
  { timeoutMs: 120000 },
);

test("the first Tab stop skips to the main area", async (app) => {
  await app.service.reset({ demo: true });
  await app.reload();
  await signIn(app);
  await waitForProjects(app, 5);
  await openProject(app, "The Last Train to Harbor City");
  const heading = byRole("heading", "The Last Train to Harbor City", { level: 2, within: main });
  await waitFor(() => exists(app, heading), { what: "the workbench" });
  const first = await withFinder(
    app,
    `const first = document.querySelector("a[href], button, input, select, textarea, [tabindex]:not([tabindex='-1'])");
     return [E2E.roleOf(first), E2E.nameOf(first)];`,
  );
  assert.deepEqual(first, ["link", "Skip to main content"], "the skip link is the first Tab stop");
  assert.ok(await click(app, byRole("link", "Skip to main content")));
  assert.equal(
    await withFinder(app, `return document.activeElement === E2E.find(arguments[0])[0];`, heading),
    true,
    "the skip link leaves the focus on the main area's heading",
  );
});
