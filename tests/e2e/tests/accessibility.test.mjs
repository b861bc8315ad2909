// The main screens in the real window against the WCAG 2.1 A and AA rules of the
// accessibility engine the page's development dependencies bring, and the
// keyboard's first stop: the skip link to the main area.
import fs from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";

import { assert, test, waitFor } from "../lib/harness.mjs";
import { clickLabel, clickText, exists, signIn, waitForProjects } from "../lib/page-actions.mjs";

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

const openProject = (app, title) =>
  waitFor(() => clickLabel(app, ".project-row .project-row-title", title), {
    what: `the rail entry ${title}`,
  });

const closeTopDialog = (app) =>
  app.run(`window.dispatchEvent(new KeyboardEvent("keydown", { key: "Escape" })); return true;`);

test(
  "the main screens pass the WCAG 2.1 A and AA checks",
  async (app) => {
    await app.service.reset({ demo: true });
    await app.reload();
    await waitFor(() => exists(app, ".sidebar"), { what: "the shell" });
    await assertClean(app, "signed out");

    await signIn(app);
    await waitForProjects(app, 5);
    await assertClean(app, "workspace");

    await app.session.click(await app.session.find(".rail-create"));
    await waitFor(() => exists(app, ".chooser-path-card"), {
      what: "the creation chooser",
    });
    await assertClean(app, "creation chooser");
    await waitFor(() => clickText(app, ".chooser-path-card", "Director mode"), {
      what: "the director card",
    });
    await waitFor(() => exists(app, ".creation-form #creation-idea"), {
      what: "the creation form",
    });
    await assertClean(app, "creation form");
    assert.deepEqual(
      await app.run(
        `const inView = (element) => {
           const box = element.getBoundingClientRect();
           return box.top >= 0 && box.bottom <= innerHeight;
         };
         const form = document.querySelector(".creation-form");
         form.scrollTop = form.scrollHeight / 2;
         return {
           close: inView(form.querySelector(".modal-header button")),
           action: inView(form.querySelector(".creation-footer .primary-button")),
         };`,
      ),
      { close: true, action: true },
      "a long dialog scrolls its body under a header and actions that stay in view",
    );
    await closeTopDialog(app);
    await waitFor(() => app.run(`return !document.querySelector(".creation-form");`), {
      what: "the creation form to close",
    });

    await openProject(app, "Paper Moon Bakery");
    await waitFor(() => exists(app, ".outline-episode h4"), {
      what: "the outline",
    });
    await assertClean(app, "outline review");

    await openProject(app, "The Last Train to Harbor City");
    await waitFor(() => exists(app, ".workbench-shot-card"), {
      what: "the workbench",
    });
    await assertClean(app, "workbench");
    await waitFor(() => clickText(app, ".workbench-actions .primary-button", ""), {
      what: "the workbench's main action",
    });
    await waitFor(() => exists(app, ".production-sheet .tab-row"), {
      what: "the production sheet",
    });
    await assertClean(app, "production sheet");
    await closeTopDialog(app);
    await waitFor(() => app.run(`return !document.querySelector(".production-sheet");`), {
      what: "the production sheet to close",
    });

    await app.session.click(await app.session.find(".avatar-button"));
    await waitFor(() => exists(app, ".account-connection-sheet"), {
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
  await waitFor(() => exists(app, "main.workbench h2"), {
    what: "the workbench",
  });
  const first = await app.run(
    `return document.querySelector("a[href], button, input, select, textarea, [tabindex]:not([tabindex='-1'])")?.className;`,
  );
  assert.equal(first, "skip-link", "the skip link is the first Tab stop");
  await app.run(`document.querySelector(".skip-link").click(); return true;`);
  assert.equal(
    await app.run(`return document.activeElement === document.querySelector("main.workbench h2");`),
    true,
    "the skip link leaves the focus on the main area's heading",
  );
});
