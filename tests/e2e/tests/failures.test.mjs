// What the screens show when the service's work fails in ways a happy run never
// reaches, each asked for from the fake service's control port: a rewrite rolled
// back, shot requests refused for a pending portrait or a real face, a cast
// portrait and a style version that fail, a quick clip that fails, and a media
// batch whose answer is held or lost after the work was accepted.
import { assert, test, waitFor } from "../lib/harness.mjs";
import {
  byLabel,
  byRole,
  click,
  exists,
  place,
  projectRow,
  signInByCommands,
  textOf,
  typeInto,
  valueOf,
  waitForProjects,
  withFinder,
} from "../lib/page-actions.mjs";

const slow = { timeoutMs: 45000, intervalMs: 250 };
const main = byRole("main");
const sheet = byRole("dialog", "Episode workshop");
const script = byRole("textbox", "Edit the script", { within: sheet });
const shotEditor = byRole("dialog", /^Shot \d+$/);
const inspector = byRole("complementary", "Inspector");

async function openDemo(app) {
  await app.service.reset({ demo: true });
  await signInByCommands(app);
  await waitForProjects(app, 5);
}

const openProject = (app, title) =>
  waitFor(
    async () =>
      (await click(app, projectRow(title))) &&
      (await exists(app, byRole("tablist", "Episodes", { within: main }))) &&
      exists(app, byRole("heading", title, { level: 2, within: main })),
    { what: `the workbench of ${title}` },
  );

// Waits until the service has answered `count` GETs matching `read` after the first
// `method` request matching `write`: the page reads one at a time, so the second read
// shows it took in the first one's answer.
async function readsAfter(app, method, write, count, read) {
  const sent = await waitFor(
    async () => (await app.service.requests({ method })).find(({ target }) => write.test(target)),
    { what: `the ${method} at the service` },
  );
  await waitFor(
    async () =>
      (await app.service.requests({ method: "GET" })).filter(
        ({ seq, target, status }) => seq > sent.seq && status !== null && read.test(target),
      ).length >= count,
    { ...slow, what: `${count} reads after the ${method}` },
  );
}

const fault = (app, kind) => app.service.control("POST", "/faults", { kind });

// The first paid request of a fresh profile asks for AI consent once.
const agreeIfAsked = (app, done) =>
  waitFor(async () => (await done()) || ((await click(app, byRole("button", /^Agree/))) && false), {
    what: "the request to go out",
  });

async function openProductionSheet(app, title) {
  await openProject(app, title);
  // The primary action answers once the project's detail is read.
  await waitFor(
    async () =>
      (await exists(app, script)) ||
      ((await click(app, byRole("button", "Continue", { within: main }))) && false),
    { ...slow, what: "the production sheet" },
  );
}

// The shot editor of the `index`-th shot on the board, from the inspector.
async function openShotEditor(app, title, index) {
  await openProject(app, title);
  const card = byRole("button", /^\d{2}\s/, { index, within: byRole("region", "Scene board") });
  await waitFor(() => exists(app, card), { what: "the shots on the board" });
  if (!(await exists(app, inspector))) {
    await click(app, byRole("button", "Inspector", { pressed: false, within: main }));
  }
  await click(app, card);
  await waitFor(() => click(app, byRole("button", "Edit", { within: inspector })), {
    what: "the inspector's edit button",
  });
  await waitFor(() => exists(app, byRole("button", /^Use my own image/, { within: shotEditor })), {
    what: "the shot editor",
  });
}

async function requestShotMedia(app, label) {
  const confirmation = byRole("alertdialog", label, { within: shotEditor });
  await waitFor(
    () => click(app, byRole("button", new RegExp(`^${label}`), { within: shotEditor })),
    {
      what: `the "${label}" button`,
    },
  );
  await waitFor(() => click(app, byRole("button", /^Confirm/, { within: confirmation })), {
    what: "the price confirmation",
  });
  await agreeIfAsked(app, async () => !(await exists(app, confirmation)));
  return waitFor(
    async () => {
      const line = await textOf(app, byRole("status", null, { within: shotEditor }));
      return line.trim() !== "" && line;
    },
    { what: "the shot editor's answer" },
  );
}

const confirmation = byRole("alertdialog", null, { within: sheet });

test(
  "a rewrite the service rolls back keeps the script and says so",
  async (app) => {
    await openDemo(app);
    await openProductionSheet(app, "Rain Check");
    const before = await valueOf(app, script);
    await fault(app, "script");
    // The rollback waits until the page has read the rewrite at work, however slow the build.
    await app.service.control("POST", "/progress", { held: true });
    await typeInto(app, byLabel("AI rewrite", { within: sheet }), "Make it rain harder.");
    await waitFor(() => click(app, byRole("button", "AI rewrite", { within: sheet })), {
      what: "the rewrite button",
    });
    await waitFor(() => click(app, byRole("button", /^Confirm/, { within: confirmation })), {
      what: "the rewrite's confirmation",
    });
    await agreeIfAsked(app, async () => !(await exists(app, confirmation)));
    await readsAfter(app, "POST", /\/episode\/\d+\/rewrite$/, 2, /\/episode\/\d+$/);
    await app.service.control("POST", "/progress", { held: false });
    await waitFor(
      async () =>
        /The rewrite did not complete/.test(
          await textOf(app, byRole("alert", null, { within: sheet })),
        ),
      { ...slow, what: "the rolled-back rewrite" },
    );
    assert.equal(await valueOf(app, script), before);
  },
  { timeoutMs: 120000 },
);

test(
  "shot requests refused for a pending cast portrait and for a real face say why",
  async (app) => {
    await openDemo(app);
    await openShotEditor(app, "Rain Check", 0);
    await fault(app, "cast_pending");
    assert.match(await requestShotMedia(app, "Draw frame"), /portrait is still being drawn/);

    assert.ok(await click(app, byRole("button", "Close", { within: shotEditor })));
    await waitFor(async () => !(await exists(app, shotEditor)), {
      what: "the shot editor to close",
    });
    await openShotEditor(app, "The Last Train to Harbor City", 1);
    await fault(app, "realface_engine");
    assert.match(await requestShotMedia(app, "Refilm this shot"), /real person's face/);
  },
  { timeoutMs: 120000 },
);

test(
  "a cast portrait and a style version that fail show as failed",
  async (app) => {
    await openDemo(app);
    await waitFor(() => click(app, place("My Cast")), { what: "the My Cast entry" });
    const library = byRole("main", "My Cast");
    const editor = byRole("dialog", "New character");

    await fault(app, "portrait");
    await waitFor(() => click(app, byRole("button", "New character", { within: library })), {
      what: "the new-character button",
    });
    const name = byLabel("Name", { within: editor });
    await waitFor(async () => (await typeInto(app, name, "Nell")) === "Nell", {
      what: "the name field",
    });
    await typeInto(
      app,
      byLabel("Description", { within: editor }),
      "A lighthouse painter with a cheerful voice.",
    );
    await waitFor(() => click(app, byRole("button", "Create character", { within: editor })), {
      what: "the sketch button",
    });
    await agreeIfAsked(app, async () => !(await exists(app, editor)));
    await waitFor(
      () =>
        exists(
          app,
          byRole("button", /\bNell\b/, { text: "Draw failed · refunded", within: library }),
        ),
      { ...slow, what: "the failed portrait" },
    );

    await fault(app, "style");
    await waitFor(() => click(app, byRole("button", /^Mira\s/, { within: library })), {
      what: "Mira's card",
    });
    const portrait = byRole("dialog", "Edit");
    const restyle = byRole("alertdialog", null, { within: portrait });
    await waitFor(() => click(app, byRole("button", /^Generate style/, { within: portrait })), {
      what: "the restyle button",
    });
    await waitFor(() => click(app, byRole("button", /^Confirm/, { within: restyle })), {
      what: "the restyle confirmation",
    });
    await agreeIfAsked(app, async () => !(await exists(app, restyle)));
    await waitFor(
      () => exists(app, byRole("img", "Draw failed · refunded", { within: portrait })),
      {
        ...slow,
        what: "the failed style version",
      },
    );
  },
  { timeoutMs: 120000 },
);

test(
  "a quick clip that fails says it was refunded",
  async (app) => {
    await openDemo(app);
    await fault(app, "clip");
    await waitFor(() => click(app, place("Showcase")), { what: "the showcase entry" });
    await waitFor(() => click(app, byRole("button", "New quick clip", { within: main })), {
      what: "the new-clip button",
    });
    const clip = byRole("dialog", "Quick clip");
    await waitFor(
      () =>
        exists(
          app,
          byRole("radio", null, { checked: true, within: byRole("radiogroup", "Who's in it") }),
        ),
      { what: "the chosen actor" },
    );
    await typeInto(
      app,
      byLabel("What happens", { within: clip }),
      "Mira waves from a ferry at dawn.",
    );
    await waitFor(() => click(app, byRole("button", /^Generate clip/, { within: clip })), {
      what: "the generate button",
    });
    await waitFor(() => click(app, byRole("button", /^Confirm/)), { what: "the confirmation" });
    const failed = byRole("alert", null, { text: /refunded/, within: clip });
    await agreeIfAsked(
      app,
      async () =>
        (await exists(app, byRole("status", null, { within: clip }))) || exists(app, failed),
    );
    const failure = await waitFor(async () => (await exists(app, failed)) && textOf(app, failed), {
      ...slow,
      what: "the failed clip",
    });
    assert.match(failure, /credits were refunded/);
  },
  { timeoutMs: 120000 },
);

test(
  "a media batch whose answer is held and one whose answer is lost are followed to their end",
  async (app) => {
    await openDemo(app);
    await openProductionSheet(app, "Rain Check");
    await waitFor(() => click(app, byRole("tab", "Production", { within: sheet })), {
      what: "the Production tab",
    });
    const batch = "/v1/tobrel/drama/project/:id/media-batch";
    const framesDrawn = async () =>
      (await textOf(app, byRole("group", "Frames", { within: sheet })))
        .replace(/\D+/g, "/")
        .slice(1);
    const confirmQuote = async () => {
      await waitFor(() => click(app, byRole("button", "Draw all frames", { within: sheet })), {
        ...slow,
        what: "the frames button",
      });
      await waitFor(() => exists(app, confirmation), { what: "the quote" });
    };

    // Held: the frames are drawn while the answer waits (the demo's renderer rejects
    // one of them); the answer arrives late.
    await confirmQuote();
    const { id: held } = await app.service.script({
      method: "POST",
      path: batch,
      times: 1,
      reply: { route: true, hold: true },
    });
    assert.ok(await click(app, byRole("button", /^Confirm/, { within: confirmation })));
    await agreeIfAsked(
      app,
      async () => (await app.service.control("GET", `/scripts/${held}`)).held === 1,
    );
    await app.service.control("POST", `/scripts/${held}/release`);
    await waitFor(async () => (await framesDrawn()) === "3/4", {
      ...slow,
      what: "the frames drawn after the late answer",
    });

    // Lost: the rejected frame is drawn again, but the connection closes before the answer.
    await confirmQuote();
    await app.service.script({
      method: "POST",
      path: batch,
      times: 1,
      reply: { route: true, drop: "before-head" },
    });
    // The uncertain line lasts until the next read settles it: every line shown is kept.
    await withFinder(
      app,
      `const [line] = arguments;
       window.statusLines = [];
       new MutationObserver(() => {
         const text = E2E.find(line)[0]?.textContent ?? "";
         if (text && window.statusLines.at(-1) !== text) window.statusLines.push(text);
       }).observe(document.body, { subtree: true, childList: true, characterData: true });`,
      byRole("status", null, { within: sheet }),
    );
    assert.ok(await click(app, byRole("button", /^Confirm/, { within: confirmation })));
    await waitFor(
      () => app.run(`return window.statusLines.some((line) => /result is unknown/.test(line));`),
      { what: "the uncertain submission" },
    );
    await waitFor(async () => (await framesDrawn()) === "4/4", {
      ...slow,
      what: "the frame drawn all the same",
    });
    const starts = (await app.service.requests({ method: "POST" })).filter(
      ({ target, body }) => /\/media-batch$/.test(target) && !JSON.parse(body).dryRun,
    );
    assert.equal(starts.length, 2, "each batch was started once");
  },
  { timeoutMs: 180000 },
);
