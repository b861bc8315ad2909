// The self-update in the real program: the fake update host offers a newer
// release signed with the build's throw-away key; the notice appears, the
// package downloads with visible progress and verifies, and on confirmation the
// installer is handed to the launcher (which test builds only record) and the
// program ends.
import fs from "node:fs";
import path from "node:path";

import { assert, test, waitFor } from "../lib/harness.mjs";
import { exists } from "../lib/page-actions.mjs";

const noticeText = (app) =>
  app.run(`const notice = document.querySelector(".updater-notice");
           return notice ? notice.textContent : "";`);

const clickNoticeButton = (app, text) =>
  app.run(
    `const [text] = arguments;
     const button = [...document.querySelectorAll(".updater-notice button")]
       .find((b) => b.textContent === text);
     if (!button) return false;
     button.click();
     return true;`,
    text,
  );

// Marks the button with this text inside `scope` and answers it as a WebDriver element.
async function markButton(app, scope, text) {
  const marked = await app.run(
    `const [scope, text] = arguments;
     for (const old of document.querySelectorAll("[data-e2e-target]")) {
       old.removeAttribute("data-e2e-target");
     }
     const button = [...document.querySelectorAll(scope + " button")].find((b) => b.textContent === text);
     if (!button) return false;
     button.setAttribute("data-e2e-target", "");
     return true;`,
    scope,
    text,
  );
  assert.ok(marked, `a button "${text}" in ${scope}`);
  return app.session.find("[data-e2e-target]");
}

async function programEnded(app) {
  try {
    await app.run(`return 1;`);
    return false;
  } catch {
    return true;
  }
}

test(
  "a newer release is found, downloaded with progress, verified and handed to the installer",
  async (app) => {
    const records = path.join(path.dirname(app.service.caDir), "updater-installer-starts.jsonl");
    fs.rmSync(records, { force: true });
    // The demo release 1.0.15; the page checks silently once it loads.
    await app.service.control("POST", "/updates/demo");
    // The first page's own silent check must be over, or the next one meets UPDATE_BUSY.
    await waitFor(
      async () => {
        const status = await app.invoke("desktop_update_status");
        return status.ok && !status.value.busy;
      },
      { what: "the first check to finish" },
    );
    await app.reload();
    await waitFor(async () => (await noticeText(app)).includes("Sorvanta 1.0.15 is available"), {
      what: "the update notice",
      timeoutMs: 20000,
    });
    assert.match(await noticeText(app), /Installed version: 1\.0\.14/);

    assert.ok(await clickNoticeButton(app, "Download update"));
    const seen = new Set();
    await waitFor(
      async () => {
        const value = await app.run(
          `const bar = document.querySelector(".updater-progress progress[max]");
           return bar ? Number(bar.value) : null;`,
        );
        if (value !== null) seen.add(value);
        return (await noticeText(app)).includes("Signature verified. The update is ready.");
      },
      { what: "the download to finish and verify", timeoutMs: 30000, intervalMs: 100 },
    );
    assert.ok(seen.size >= 2, `progress was visible (${[...seen].join(", ")})`);

    assert.ok(await clickNoticeButton(app, "Restart and install"));
    const started = await waitFor(
      () => fs.existsSync(records) && fs.readFileSync(records, "utf8").trim(),
      { what: "the launcher to record the installer", timeoutMs: 15000 },
    );
    const argv = JSON.parse(started.split("\n").pop());
    assert.match(argv[0], /Sorvanta-Studio-update\.exe$/);
    assert.deepEqual(argv.slice(1, 5), ["/P", "/R", "/UPDATE", "/ARGS"]);
    const installer = fs.readFileSync(argv[0]);
    assert.equal(installer.subarray(0, 2).toString("latin1"), "MZ");
    assert.equal(installer.length, 16 * 1024 * 1024);
    // Test builds only record the start, so the staged installer is left to us.
    fs.rmSync(path.dirname(argv[0]), { recursive: true, force: true });
    await waitFor(() => programEnded(app), { what: "the program to end", timeoutMs: 15000 });
  },
  { timeoutMs: 90000 },
);

// The notice is the topmost layer: opened from the connection sheet's updater
// block it sits above the sheet's backdrop, and its action takes a real click.
test("the update notice opened from the connection sheet answers a click on its action", async (app) => {
  await app.service.control("POST", "/updates/demo");
  await waitFor(
    async () => {
      const status = await app.invoke("desktop_update_status");
      return status.ok && !status.value.busy;
    },
    { what: "the first check to finish" },
  );
  await app.reload();
  await waitFor(async () => (await noticeText(app)).includes("Sorvanta 1.0.15 is available"), {
    what: "the update notice",
    timeoutMs: 20000,
  });
  assert.ok(await clickNoticeButton(app, "Later"));
  await waitFor(async () => (await noticeText(app)) === "", {
    what: "the notice to close",
  });

  await app.session.click(await app.session.find(".avatar-button"));
  await waitFor(() => exists(app, ".account-connection-sheet .updater-settings"), {
    what: "the sheet's updater block",
  });
  await app.session.click(
    await markButton(app, ".account-connection-sheet .updater-settings", "View update"),
  );
  await waitFor(async () => (await noticeText(app)).includes("Sorvanta 1.0.15 is available"), {
    what: "the notice over the sheet",
  });
  assert.equal(await exists(app, ".account-connection-sheet"), true);

  // WebDriver refuses a click whose point lands on another element.
  await app.session.click(await markButton(app, ".updater-notice", "Download update"));
  await waitFor(
    async () => (await noticeText(app)).includes("Signature verified. The update is ready."),
    {
      what: "the download to finish and verify",
      timeoutMs: 30000,
    },
  );
});
