// The account centre in the real program against the fake service: a new
// nickname, an avatar and a feedback screenshot picked through the file
// dialog (answered by the test through the fake service), a notification
// read, and signing out.
import fs from "node:fs";
import os from "node:os";
import path from "node:path";

import { assert, test, waitFor } from "../lib/harness.mjs";
import { clickText, exists, signIn, textOf, typeInto } from "../lib/page-actions.mjs";
import { writePng } from "../lib/pictures.mjs";

// Brings an element inside the sheet's scrolling content into view, then clicks it as a user would.
async function clickOn(app, selector) {
  await app.run(
    `document.querySelector(arguments[0]).scrollIntoView({ block: "center" });`,
    selector,
  );
  await app.session.click(await app.session.find(selector));
}

async function openTab(app, label) {
  await waitFor(() => clickText(app, ".account-tab", label), {
    what: `the ${label} tab`,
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

    await app.session.click(await app.session.find(".avatar-button"));
    await waitFor(async () => (await textOf(app, ".account-summary-name strong")) === "Mira Chen", {
      what: "the signed-in profile in the summary",
    });

    // A new nickname.
    await openTab(app, "Settings");
    await waitFor(() => exists(app, '.profile-card input[maxlength="64"]'));
    await typeInto(app, '.profile-card input[maxlength="64"]', "Mira Lin");
    await clickOn(app, ".profile-card > .primary-button");
    await waitFor(async () => (await textOf(app, ".account-summary-name strong")) === "Mira Lin", {
      what: "the new nickname in the summary",
    });
    assert.equal((await textOf(app, ".account-notice"))?.trim(), "Update Success");
    assert.equal((await state(app)).users[0].nickname, "Mira Lin");

    // An avatar through the file dialog.
    const avatarFile = writePng(path.join(pictures, "portrait.png"), [220, 120, 40]);
    await app.service.answerNextDialog(avatarFile);
    await clickOn(app, ".account-profile-avatar");
    const avatar = await waitFor(
      () => app.run(`return document.querySelector(".account-avatar img")?.getAttribute("src");`),
      { what: "the uploaded avatar in the summary" },
    );
    assert.match(avatar, /^https:\/\/sorvanta-media\.cos\.test\/files\/avatar-\d+\.jpg$/);
    const [asked] = await app.service.dialogs();
    assert.equal(asked.kind, "open");
    assert.equal(asked.answer, avatarFile);
    await waitFor(
      () => app.run(`return document.querySelector(".account-avatar img").naturalWidth > 0;`),
      {
        what: "the avatar picture to load",
      },
    );

    // Feedback with one screenshot.
    await openTab(app, "Help");
    await waitFor(() => exists(app, ".account-feedback-form"));
    await typeInto(
      app,
      ".account-feedback-form input[maxlength='255']",
      "Export button hidden at 1080 px",
    );
    await typeInto(
      app,
      ".account-feedback-form textarea",
      "The export button is cut off when the window is narrow.",
    );
    const shotFile = writePng(path.join(pictures, "screen.png"), [30, 60, 200]);
    await app.service.answerNextDialog(shotFile);
    await clickOn(app, ".account-feedback-form .account-image-add");
    await waitFor(
      () =>
        app.run(
          `return document.querySelectorAll(".account-feedback-form .account-image-thumb img").length === 1;`,
        ),
      {
        what: "the screenshot thumbnail",
      },
    );
    await clickOn(app, ".account-feedback-form button[type='submit']");
    await waitFor(
      async () =>
        (await textOf(app, ".account-feedback-ticket strong")) ===
        "Export button hidden at 1080 px",
      {
        what: "the new ticket at the top of the list",
      },
    );
    const ticket = (await state(app)).feedback.find(
      (t) => t.title === "Export button hidden at 1080 px",
    );
    assert.equal(ticket.screenshotUrls.length, 1);
    assert.match(ticket.screenshotUrls[0], /\/files\/feedback-\d+\.jpg$/);
    assert.equal(ticket.type, "suggestion");

    // Reading a notification.
    await openTab(app, "Message Center");
    const unreadBefore = Number(
      await waitFor(() => textOf(app, ".account-tab-badge"), {
        what: "the unread badge",
      }),
    );
    await waitFor(
      () =>
        app.run(`return document.querySelectorAll(".account-message-item.is-unread").length > 0;`),
      {
        what: "the unread messages",
      },
    );
    const title = await textOf(app, ".account-message-item.is-unread strong");
    await clickOn(app, ".account-message-item.is-unread");
    await waitFor(
      async () =>
        (await app.service.requests({ method: "PATCH" })).some((r) => r.target.endsWith("/read")),
      { what: "the read mark sent to the service" },
    );
    assert.equal(
      await app.run(
        `return [...document.querySelectorAll(".account-message-item")].find((item) => item.querySelector("strong").textContent === arguments[0]).classList.contains("is-unread");`,
        title,
      ),
      false,
    );
    assert.equal(Number(await textOf(app, ".account-tab-badge")), unreadBefore - 1);
    assert.ok((await state(app)).notifications.some((n) => n.title === title && n.isRead));

    // Signing out from the settings.
    await openTab(app, "Settings");
    await waitFor(() => clickText(app, ".account-final-row button", "Sign out"), {
      what: "the sign-out button",
    });
    await waitFor(() => exists(app, ".account-auth-apple-option"), {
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
