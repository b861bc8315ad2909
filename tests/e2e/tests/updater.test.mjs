// The self-update in the real program: the fake update host offers a newer
// release signed with the build's throw-away key; the notice appears, the
// package downloads with visible progress and verifies, and on confirmation the
// installer is handed to the launcher (which test builds only record) and the
// program ends.
import fs from "node:fs";
import path from "node:path";

import { assert, test, waitFor } from "../lib/harness.mjs";
import { byRole, click, elementOf, exists, withFinder } from "../lib/page-actions.mjs";

const notice = byRole("dialog", /^(Sorvanta .+ is available|Desktop updates)$/);
const accountSheet = byRole("dialog", "Account and settings");

const noticeText = (app) =>
  withFinder(app, `return E2E.find(arguments[0])[0]?.textContent ?? "";`, notice);

const clickNoticeButton = (app, text) => click(app, byRole("button", text, { within: notice }));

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
        const value = await withFinder(
          app,
          `const bar = E2E.find(arguments[0]).find((element) => element.hasAttribute("max"));
           return bar ? Number(bar.value) : null;`,
          byRole("progressbar", null, { within: notice }),
        );
        if (value !== null) seen.add(value);
        return (await noticeText(app)).includes("Signature verified. The update is ready.");
      },
      { what: "the download to finish and verify", timeoutMs: 30000, intervalMs: 100 },
    );
    assert.ok(seen.size >= 2, `progress was visible (${[...seen].join(", ")})`);

    // The program ends on this click, so it runs once the script has answered.
    assert.ok(
      await withFinder(
        app,
        `const button = E2E.find(arguments[0])[0];
         if (!button || button.disabled) return false;
         setTimeout(() => button.click(), 0);
         return true;`,
        byRole("button", "Restart and install", { within: notice }),
      ),
    );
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

  await app.session.click(await elementOf(app, byRole("button", "Account and settings")));
  const updates = byRole("region", "Desktop updates", { within: accountSheet });
  await waitFor(() => exists(app, updates), { what: "the sheet's updater block" });
  await app.session.click(
    await elementOf(app, byRole("button", "View update", { within: updates })),
  );
  await waitFor(async () => (await noticeText(app)).includes("Sorvanta 1.0.15 is available"), {
    what: "the notice over the sheet",
  });
  assert.equal(await exists(app, accountSheet), true);

  // WebDriver refuses a click whose point lands on another element.
  await app.session.click(
    await elementOf(app, byRole("button", "Download update", { within: notice })),
  );
  await waitFor(
    async () => (await noticeText(app)).includes("Signature verified. The update is ready."),
    {
      what: "the download to finish and verify",
      timeoutMs: 30000,
    },
  );
});
