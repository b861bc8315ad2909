// The page's root in the real program: e-mail code sign-in against the fake
// service, the cloud project list in the rail, opening a project, a reload
// that restores the workspace and the session, and signing out.
import { assert, test, waitFor } from "../lib/harness.mjs";
import {
  byLabel,
  byRole,
  click,
  DEMO_EMAIL,
  elementOf,
  exists,
  place,
  projectRow,
  sentCode,
  typeInto,
  withFinder,
} from "../lib/page-actions.mjs";

const demoTitles = [
  "The Last Train to Harbor City",
  "Lanterns Over Jade Hill",
  "Rain Check",
  "Paper Moon Bakery",
];

const accountSheet = byRole("dialog", "Account and settings");
const rail = byRole("complementary", "Projects");

// The rail's rows are named by the drama's title, then its status and date.
const railRows = (app) =>
  withFinder(
    app,
    `return E2E.find(arguments[0]).map(E2E.nameOf);`,
    byRole("button", null, { within: byRole("list", "Dramas", { within: rail }) }),
  );
const listed = (rows, title) => rows.some((row) => row.startsWith(`${title} `));

async function signInWithEmailCode(app) {
  await app.session.click(await elementOf(app, byRole("button", "Account and settings")));
  await waitFor(() => exists(app, accountSheet), { what: "the connection sheet" });
  assert.ok(await click(app, byRole("button", /^Email\b/, { within: accountSheet })));
  const email = byLabel("Email address", { within: accountSheet });
  await waitFor(() => exists(app, email), { what: "the e-mail field" });
  assert.equal(await typeInto(app, email, DEMO_EMAIL), DEMO_EMAIL);
  await app.session.click(await elementOf(app, byRole("button", "Send code")));
  await waitFor(() => exists(app, byRole("button", /^\d+s$/, { within: accountSheet })), {
    what: "the resend countdown after the code was sent",
  });
  const code = await sentCode(app);
  assert.match(code, /^\d+$/);
  await typeInto(app, byLabel("Verification code", { within: accountSheet }), code);
  await app.session.click(
    await elementOf(app, byRole("button", "Continue", { within: accountSheet })),
  );
}

test(
  "sign in with an e-mail code, open a project, reload into the same workspace, sign out",
  async (app) => {
    await app.service.reset({ demo: true });
    await app.reload();
    await waitFor(() => app.run(`return document.documentElement.dataset.platform === "linux";`), {
      what: "the page to learn its platform",
    });
    assert.deepEqual(await railRows(app), []);

    await signInWithEmailCode(app);
    await waitFor(async () => !(await exists(app, accountSheet)), {
      what: "the sheet to close after signing in",
    });
    const rows = await waitFor(
      async () => {
        const shown = await railRows(app);
        return shown.length >= demoTitles.length && shown;
      },
      { what: "the cloud projects in the rail" },
    );
    for (const title of demoTitles) assert.ok(listed(rows, title), `${title} in ${rows}`);
    assert.deepEqual(await app.invoke("has_access_token"), { ok: true, value: true });

    assert.ok(await click(app, projectRow("Rain Check")));
    await waitFor(
      async () =>
        (await exists(app, byRole("button", /^Rain Check /, { current: true, within: rail }))) &&
        exists(app, byRole("heading", "Rain Check", { level: 2, within: byRole("main") })),
      { what: "the opened project" },
    );
    await waitFor(
      async () =>
        (await app.service.requests({ method: "GET", path: "/v1/tobrel/drama/project/303" }))
          .length > 0,
      { what: "the detail read of the opened project" },
    );

    // The works view is part of the stored workspace; the cloud list comes back from the service.
    assert.ok(await click(app, place("Works")));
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
    await waitFor(async () => (await railRows(app)).length >= demoTitles.length, {
      what: "the cloud projects after the reload",
    });
    assert.ok(
      await exists(
        app,
        byRole("button", "Works", { current: true, within: byRole("navigation", "Navigate") }),
      ),
    );
    assert.equal(
      await app.run(
        `return document.querySelector(".avatar-button").classList.contains("is-connected");`,
      ),
      true,
    );

    await app.session.click(await elementOf(app, byRole("button", "Account and settings")));
    await waitFor(() => click(app, byRole("tab", "Settings", { within: accountSheet })), {
      what: "the account settings",
    });
    await waitFor(() => click(app, byRole("button", "Sign out", { within: accountSheet })), {
      what: "the sign-out button",
    });
    await waitFor(async () => (await railRows(app)).length === 0, {
      what: "the cloud projects to leave the rail",
    });
    assert.deepEqual(await app.invoke("has_access_token"), { ok: true, value: false });
    assert.ok(await exists(app, byRole("complementary", "Projects", { text: "Local drafts" })));
  },
  { timeoutMs: 90000 },
);
