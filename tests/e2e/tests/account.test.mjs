// The account centre in the real program against the fake service: a new
// nickname, an avatar and a feedback screenshot picked through the file
// dialog (answered by the test through the fake service), a notification
// read, and signing out.
import fs from "node:fs";
import os from "node:os";
import path from "node:path";

import { assert, test, waitFor } from "../lib/harness.mjs";
import {
  byLabel,
  byRole,
  click,
  countOf,
  elementOf,
  exists,
  signIn,
  textOf,
  typeInto,
  withFinder,
} from "../lib/page-actions.mjs";
import { writePng } from "../lib/pictures.mjs";

const sheet = byRole("dialog", "Account and settings");
const tabs = byRole("tablist", "Account and settings", { within: sheet });
const summaryName = (name) => byRole("heading", name, { level: 2, within: sheet });
const summaryAvatar = ".account-summary .account-avatar img";
const helpPanel = byRole("tabpanel", /^Help/, { within: sheet });
// Unread is shown by a mark only, so the unread items are found by their look.
const unreadItems = ".account-message-list li:has(> .is-unread)";
const unreadMessages = byRole("button", null, { within: unreadItems });

// Brings an element inside the sheet's scrolling content into view, then clicks it as a user would.
async function clickOn(app, target) {
  await withFinder(app, `E2E.find(arguments[0])[0].scrollIntoView({ block: "center" });`, target);
  await app.session.click(await elementOf(app, target));
}

async function openTab(app, label) {
  await waitFor(() => click(app, byRole("tab", new RegExp(`^${label}`), { within: tabs })), {
    what: `the ${label} tab`,
  });
  await waitFor(() => exists(app, byRole("tabpanel", new RegExp(`^${label}`), { within: sheet })), {
    what: `the ${label} panel`,
  });
}

const state = (app) => app.service.control("GET", "/state");

test(
  "account centre: nickname, avatar, feedback with a screenshot, a notification, sign out",
  async (app) => {
    await app.service.reset({ demo: true });
    await app.reload();
    await signIn(app);
    const pictures = fs.mkdtempSync(path.join(os.tmpdir(), "sorvanta-e2e-pictures-"));

    await click(app, byRole("button", "Account and settings"));
    await waitFor(() => exists(app, summaryName("Mira Chen")), {
      what: "the signed-in profile in the summary",
    });

    // A new nickname.
    await openTab(app, "Settings");
    await waitFor(() => exists(app, byLabel("Nickname", { within: sheet })));
    await typeInto(app, byLabel("Nickname", { within: sheet }), "Mira Lin");
    await clickOn(app, byRole("button", "Confirm", { within: sheet }));
    await waitFor(() => exists(app, summaryName("Mira Lin")), {
      what: "the new nickname in the summary",
    });
    // The centre's own notice line, not the updater's status in the same tab.
    const notice = byRole("status", null, { text: "Update Success", within: sheet });
    assert.equal((await textOf(app, notice)).trim(), "Update Success");
    assert.equal((await state(app)).users[0].nickname, "Mira Lin");

    // An avatar through the file dialog.
    const avatarFile = writePng(path.join(pictures, "portrait.png"), [220, 120, 40]);
    await app.service.answerNextDialog(avatarFile);
    await clickOn(app, byRole("button", "Select Avatar", { within: sheet }));
    const avatar = await waitFor(
      () =>
        app.run(`return document.querySelector(arguments[0])?.getAttribute("src");`, summaryAvatar),
      { what: "the uploaded avatar in the summary" },
    );
    assert.match(avatar, /^https:\/\/sorvanta-media\.cos\.test\/files\/avatar-\d+\.jpg$/);
    const [asked] = await app.service.dialogs();
    assert.equal(asked.kind, "open");
    assert.equal(asked.answer, avatarFile);
    await waitFor(
      () => app.run(`return document.querySelector(arguments[0]).naturalWidth > 0;`, summaryAvatar),
      { what: "the avatar picture to load" },
    );

    // Feedback with one screenshot.
    await openTab(app, "Help");
    await waitFor(() => exists(app, byLabel("Title", { within: helpPanel })));
    await typeInto(app, byLabel("Title", { within: helpPanel }), "Export button hidden at 1080 px");
    await typeInto(
      app,
      byLabel("Description", { within: helpPanel }),
      "The export button is cut off when the window is narrow.",
    );
    const pictureCount = () => countOf(app, byRole("img", null, { within: helpPanel }));
    const picturesBefore = await pictureCount();
    const shotFile = writePng(path.join(pictures, "screen.png"), [30, 60, 200]);
    await app.service.answerNextDialog(shotFile);
    await clickOn(
      app,
      byRole("button", /^Upload Screenshots \(Optional\) 0\//, { within: helpPanel }),
    );
    // The strip counts the picture and shows it with its remove button.
    await waitFor(
      async () =>
        (await exists(
          app,
          byRole("button", /^Upload Screenshots \(Optional\) 1\//, { within: helpPanel }),
        )) && (await pictureCount()) === picturesBefore + 1,
      { what: "the screenshot thumbnail" },
    );
    await clickOn(app, byRole("button", "Submit Feedback", { within: helpPanel }));
    await waitFor(
      () =>
        exists(
          app,
          byRole("listitem", null, {
            text: /^Export button hidden at 1080 px/,
            index: 0,
            within: helpPanel,
          }),
        ),
      { what: "the new ticket at the top of the list" },
    );
    const ticket = (await state(app)).feedback.find(
      (t) => t.title === "Export button hidden at 1080 px",
    );
    assert.equal(ticket.screenshotUrls.length, 1);
    assert.match(ticket.screenshotUrls[0], /\/files\/feedback-\d+\.jpg$/);
    assert.equal(ticket.type, "suggestion");

    // Reading a notification.
    await openTab(app, "Message Center");
    const messagesTab = byRole("tab", /^Message Center/, { within: tabs });
    const unreadBefore = Number(
      await waitFor(async () => (await textOf(app, messagesTab)).replace(/^Message Center/, ""), {
        what: "the unread badge",
      }),
    );
    await waitFor(async () => (await countOf(app, unreadMessages)) > 0, {
      what: "the unread messages",
    });
    const title = await textOf(app, `${unreadItems} strong`);
    await clickOn(app, unreadMessages);
    await waitFor(
      async () =>
        (await app.service.requests({ method: "PATCH" })).some((r) => r.target.endsWith("/read")),
      { what: "the read mark sent to the service" },
    );
    assert.equal(
      await exists(app, byRole("button", null, { text: title, within: unreadItems })),
      false,
    );
    assert.equal(
      Number((await textOf(app, messagesTab)).replace(/^Message Center/, "")),
      unreadBefore - 1,
    );
    assert.ok((await state(app)).notifications.some((n) => n.title === title && n.isRead));

    // Signing out from the settings.
    await openTab(app, "Settings");
    await waitFor(() => click(app, byRole("button", "Sign out", { within: sheet })), {
      what: "the sign-out button",
    });
    await waitFor(() => exists(app, byRole("button", /^Sign in with Apple/, { within: sheet })), {
      what: "the sign-in screen after signing out",
    });
    assert.deepEqual(await app.invoke("has_access_token"), {
      ok: true,
      value: false,
    });
    fs.rmSync(pictures, { recursive: true, force: true });
  },
  { timeoutMs: 120000 },
);
