// Paid actions count once: a second press, in the same moment or while the
// project is still being read again after the first, sends nothing more.
import { assert, test, waitFor } from "../lib/harness.mjs";
import {
  byLabel,
  byRole,
  click,
  exists,
  projectRow,
  signIn,
  typeInto,
  waitForProjects,
  withFinder,
} from "../lib/page-actions.mjs";

const addEpisode = byRole("dialog", "Add an episode");
const outlineConfirmation = byRole("dialog", "Script writing (charged now)");

async function openDemoProject(app, title) {
  await app.service.reset({ demo: true });
  await app.reload();
  await signIn(app);
  await waitForProjects(app, 5);
  await waitFor(() => click(app, projectRow(title)), { what: `the rail entry ${title}` });
}

// Every read of the project waits at the fake service until the script is removed.
const holdProjectReads = (app, remoteId) =>
  app.service.script({
    method: "GET",
    path: `/v1/tobrel/drama/project/${remoteId}`,
    reply: { status: 503, json: { error: 503, message: "held" }, hold: true },
  });

const readsOf = async (app, remoteId) =>
  (
    await app.service.requests({
      method: "GET",
      path: `/v1/tobrel/drama/project/${remoteId}`,
    })
  ).length;

const countOf = async (app, method, path) => (await app.service.requests({ method, path })).length;

// Two clicks in one task; then the consent, if it is asked, until the request is sent.
async function pressTwice(app, target, path) {
  await withFinder(
    app,
    `const button = E2E.find(arguments[0])[0];
     button.click();
     button.click();`,
    target,
  );
  await waitFor(
    async () => {
      await click(app, byRole("button", "Agree & Continue"));
      return (await countOf(app, "POST", path)) > 0;
    },
    { what: `the request ${path}` },
  );
}

test("add episode: Confirm pressed twice, then again during the re-read, adds one episode", async (app) => {
  await openDemoProject(app, "The Last Train to Harbor City");
  await waitFor(() => click(app, byRole("button", "Add an episode")), {
    what: "the add-episode button",
  });
  const direction = byLabel(/^What happens next\?/, { within: addEpisode });
  await waitFor(() => exists(app, direction), { what: "the add-episode dialog" });
  await typeInto(app, direction, "The conductor finds a second ticket.");
  const readsBefore = await readsOf(app, 301);
  const held = await holdProjectReads(app, 301);
  const next = "/v1/tobrel/drama/project/301/next";
  await pressTwice(app, byRole("button", /^Create storyboard/, { within: addEpisode }), next);
  await waitFor(async () => (await readsOf(app, 301)) > readsBefore, {
    what: "the held re-read",
  });
  await click(app, byRole("button", /^(Create storyboard|Generating)/, { within: addEpisode }));
  await new Promise((resolve) => setTimeout(resolve, 1000));
  assert.equal(await countOf(app, "POST", next), 1, "one episode is asked for");
  assert.ok(await exists(app, addEpisode), "the dialog waits for the re-read");
  await app.service.control("DELETE", `/scripts/${held.id}`);
  await waitFor(async () => !(await exists(app, addEpisode)), {
    what: "the dialog closed after the re-read",
  });
  assert.equal(await countOf(app, "POST", next), 1);
});

test("outline: Confirm pressed twice, then again during the re-read, confirms once", async (app) => {
  await openDemoProject(app, "Paper Moon Bakery");
  const openPanel = () => click(app, byRole("button", "Confirm Casting · Action!"));
  await waitFor(openPanel, {
    what: "the outline confirmation",
    timeoutMs: 15000,
  });
  await waitFor(() => exists(app, outlineConfirmation), {
    what: "the confirmation panel",
  });
  const readsBefore = await readsOf(app, 304);
  const held = await holdProjectReads(app, 304);
  const confirm = "/v1/tobrel/drama/project/304/confirm";
  await pressTwice(app, byRole("button", /^Confirm/, { within: outlineConfirmation }), confirm);
  await waitFor(async () => (await readsOf(app, 304)) > readsBefore, {
    what: "the held re-read",
  });
  if (await openPanel()) {
    await waitFor(() => click(app, byRole("button", "Confirm", { within: outlineConfirmation })), {
      what: "the panel opened again",
    });
  }
  await new Promise((resolve) => setTimeout(resolve, 1000));
  assert.equal(await countOf(app, "POST", confirm), 1, "the outline is confirmed once");
  await app.service.control("DELETE", `/scripts/${held.id}`);
  assert.equal(await countOf(app, "POST", confirm), 1);
});

const shotEditor = byRole("dialog", /^Shot \d+$/);
const inspector = byRole("complementary", "Inspector");
const filmRequests = async (app) =>
  (await app.service.requests({ method: "POST" })).filter(({ target }) =>
    /\/storyboard\/\d+\/video$/.test(target),
  ).length;

test("shot editor: Refilm pressed again while the re-read is held films once", async (app) => {
  await openDemoProject(app, "The Last Train to Harbor City");
  const card = byRole("button", /^\d{2}\s/, { index: 1, within: byRole("region", "Scene board") });
  await waitFor(() => exists(app, card), { what: "the shots on the board" });
  if (!(await exists(app, inspector))) {
    await click(app, byRole("button", "Inspector", { pressed: false }));
  }
  await click(app, card);
  await waitFor(() => click(app, byRole("button", "Edit", { within: inspector })), {
    what: "the inspector's edit button",
  });
  const refilm = byRole("button", /^Refilm this shot/, { within: shotEditor });
  const confirmation = byRole("alertdialog", "Refilm this shot", { within: shotEditor });
  const refilmAndConfirm = async () => {
    if (await click(app, refilm)) {
      await waitFor(() => click(app, byRole("button", "Confirm", { within: confirmation })), {
        what: "the refilm's confirmation",
      });
    }
  };
  await waitFor(() => exists(app, refilm), { what: "the shot editor's Refilm" });
  const readsBefore = await readsOf(app, 301);
  const held = await holdProjectReads(app, 301);
  await refilmAndConfirm();
  await waitFor(
    async () => {
      await click(app, byRole("button", "Agree & Continue"));
      return (await filmRequests(app)) > 0;
    },
    { what: "the refilm request" },
  );
  await waitFor(async () => (await readsOf(app, 301)) > readsBefore, {
    what: "the held re-read",
  });
  await refilmAndConfirm();
  await new Promise((resolve) => setTimeout(resolve, 1000));
  assert.equal(await filmRequests(app), 1, "the shot is filmed once");
  await app.service.control("DELETE", `/scripts/${held.id}`);
  await waitFor(() => exists(app, byRole("button", /^Refilm this shot/, { within: shotEditor })), {
    what: "Refilm back after the re-read",
  });
  assert.equal(await filmRequests(app), 1);
});
