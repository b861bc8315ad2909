// The page's root in the real program: e-mail code sign-in against the fake
// service, the cloud project list in the rail, opening a project, a reload
// that restores the workspace and the session, and signing out.
import { assert, test, waitFor } from "../lib/harness.mjs";
import { clickText, DEMO_EMAIL, exists, sentCode, typeInto } from "../lib/page-actions.mjs";

const demoTitles = [
  "The Last Train to Harbor City",
  "Lanterns Over Jade Hill",
  "Rain Check",
  "Paper Moon Bakery",
];

const railTitles = (app) =>
  app.run(`return [...document.querySelectorAll(".project-row .project-row-title")]
    .map((title) => title.textContent);`);

async function signInWithEmailCode(app) {
  await app.session.click(await app.session.find(".avatar-button"));
  await waitFor(() => exists(app, ".account-connection-sheet"), {
    what: "the connection sheet",
  });
  assert.ok(await clickText(app, ".account-auth-method-option", "Email"));
  await waitFor(() => exists(app, 'input[type="email"]'), {
    what: "the e-mail field",
  });
  assert.equal(await typeInto(app, 'input[type="email"]', DEMO_EMAIL), DEMO_EMAIL);
  await app.session.click(await app.session.find(".account-send-code-button"));
  await waitFor(
    () =>
      app.run(
        `return /^\\d+s$/.test(document.querySelector(".account-send-code-button").textContent);`,
      ),
    {
      what: "the resend countdown after the code was sent",
    },
  );
  const code = await sentCode(app);
  assert.match(code, /^\d+$/);
  await typeInto(app, 'input[autocomplete="one-time-code"]', code);
  await app.session.click(await app.session.find(".account-connection-footer .primary-button"));
}

test(
  "sign in with an e-mail code, open a project, reload into the same workspace, sign out",
  async (app) => {
    await app.service.reset({ demo: true });
    await app.reload();
    await waitFor(() => app.run(`return document.documentElement.dataset.platform === "linux";`), {
      what: "the page to learn its platform",
    });
    assert.deepEqual(await railTitles(app), []);

    await signInWithEmailCode(app);
    await waitFor(() => app.run(`return !document.querySelector(".account-connection-sheet");`), {
      what: "the sheet to close after signing in",
    });
    const titles = await waitFor(
      async () => {
        const shown = await railTitles(app);
        return shown.length >= demoTitles.length && shown;
      },
      { what: "the cloud projects in the rail" },
    );
    for (const title of demoTitles) assert.ok(titles.includes(title), `${title} in ${titles}`);
    assert.deepEqual(await app.invoke("has_access_token"), { ok: true, value: true });

    assert.ok(await clickText(app, ".project-row", "Rain Check"));
    await waitFor(
      () =>
        app.run(`return document.querySelector(".project-row.is-active")?.textContent.includes("Rain Check")
        && document.querySelector("main h2")?.textContent === "Rain Check";`),
      { what: "the opened project" },
    );
    await waitFor(
      async () =>
        (await app.service.requests({ method: "GET", path: "/v1/tobrel/drama/project/303" }))
          .length > 0,
      { what: "the detail read of the opened project" },
    );

    // The works view is part of the stored workspace; the cloud list comes back from the service.
    assert.ok(await clickText(app, ".rail-item", "Works"));
    await waitFor(
      () =>
        app.run(
          `return JSON.parse(localStorage.getItem("sorvanta.desktop.workspace.v1")).view === "projects";`,
        ),
      {
        what: "the workspace to be stored",
      },
    );
    await app.reload();
    await waitFor(async () => (await railTitles(app)).length >= demoTitles.length, {
      what: "the cloud projects after the reload",
    });
    assert.equal(
      await app.run(`return document.querySelector(".rail-item.is-active")?.textContent;`),
      "Works",
    );
    assert.equal(
      await app.run(
        `return document.querySelector(".avatar-button").classList.contains("is-connected");`,
      ),
      true,
    );

    await app.session.click(await app.session.find(".avatar-button"));
    await waitFor(() => clickText(app, ".account-tab", "Settings"), {
      what: "the account settings",
    });
    await waitFor(() => clickText(app, ".account-final-row button", "Sign out"), {
      what: "the sign-out button",
    });
    await waitFor(async () => (await railTitles(app)).length === 0, {
      what: "the cloud projects to leave the rail",
    });
    assert.deepEqual(await app.invoke("has_access_token"), { ok: true, value: false });
    assert.equal(
      await app.run(`return document.querySelector(".sync-note strong").textContent;`),
      "Local drafts",
    );
  },
  { timeoutMs: 90000 },
);
