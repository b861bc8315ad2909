// What the screens show when the service's work fails in ways a happy run never
// reaches, each asked for from the fake service's control port: a rewrite rolled
// back, shot requests refused for a pending portrait or a real face, a cast
// portrait and a style version that fail, a quick clip that fails, and a media
// batch whose answer is held or lost after the work was accepted.
import { assert, test, waitFor } from "../lib/harness.mjs";
import {
  clickText,
  exists,
  signInByCommands,
  textOf,
  typeInto,
  waitForProjects,
} from "../lib/page-actions.mjs";

const slow = { timeoutMs: 45000, intervalMs: 250 };

async function openDemo(app) {
  await app.service.reset({ demo: true });
  await signInByCommands(app);
  await waitForProjects(app, 5);
}

const openProject = (app, title) =>
  waitFor(
    () =>
      app.run(
        `const [title] = arguments;
         const row = [...document.querySelectorAll(".project-row")].find((r) => r.textContent.includes(title));
         if (!row) return false;
         row.click();
         return document.querySelector("main.workbench h2")?.textContent === title;`,
        title,
      ),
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
  waitFor(async () => (await done()) || ((await clickText(app, "button", "Agree")) && false), {
    what: "the request to go out",
  });

async function openProductionSheet(app, title) {
  await openProject(app, title);
  // The primary action answers once the project's detail is read.
  await waitFor(
    async () =>
      (await exists(app, ".production-sheet textarea")) ||
      ((await clickText(app, ".workbench-actions .primary-button", "Continue")) && false),
    { ...slow, what: "the production sheet" },
  );
}

// The shot editor of the `index`-th shot on the board, from the inspector.
async function openShotEditor(app, title, index) {
  await openProject(app, title);
  await waitFor(
    () =>
      app.run(
        `return document.querySelectorAll(".workbench-shot-card").length > arguments[0];`,
        index,
      ),
    {
      what: "the shots on the board",
    },
  );
  await app.run(`if (!document.querySelector("aside.workbench-inspector"))
    document.querySelector(".workbench-actions .icon-button").click();`);
  await app.run(`document.querySelectorAll(".workbench-shot-card")[arguments[0]].click();`, index);
  await waitFor(() => clickText(app, "aside.workbench-inspector .text-button", "Edit"), {
    what: "the inspector's edit button",
  });
  await waitFor(() => exists(app, ".shot-editor .shot-editor-media-buttons"), {
    what: "the shot editor",
  });
}

async function requestShotMedia(app, label) {
  await waitFor(() => clickText(app, ".shot-editor-media-buttons button", label), {
    what: `the "${label}" button`,
  });
  await waitFor(() => clickText(app, ".shot-editor-confirmation button", "Confirm"), {
    what: "the price confirmation",
  });
  await agreeIfAsked(app, () =>
    app.run(`return !document.querySelector(".shot-editor-confirmation");`),
  );
  return waitFor(
    async () => {
      const line = await textOf(app, ".shot-editor-footer [role=status]");
      return line.trim() !== "" && line;
    },
    { what: "the shot editor's answer" },
  );
}

test(
  "a rewrite the service rolls back keeps the script and says so",
  async (app) => {
    await openDemo(app);
    await openProductionSheet(app, "Rain Check");
    const before = await app.run(
      `return document.querySelector(".production-sheet textarea").value;`,
    );
    await fault(app, "script");
    // The rollback waits until the page has read the rewrite at work, however slow the build.
    await app.service.control("POST", "/progress", { held: true });
    await typeInto(app, ".script-rewrite textarea", "Make it rain harder.");
    await waitFor(() => clickText(app, ".script-rewrite .primary-button", "AI rewrite"), {
      what: "the rewrite button",
    });
    await waitFor(() => clickText(app, ".production-confirmation .primary-button", "Confirm"), {
      what: "the rewrite's confirmation",
    });
    await agreeIfAsked(app, () =>
      app.run(`return !document.querySelector(".production-confirmation");`),
    );
    await readsAfter(app, "POST", /\/episode\/\d+\/rewrite$/, 2, /\/episode\/\d+$/);
    await app.service.control("POST", "/progress", { held: false });
    await waitFor(
      async () =>
        /The rewrite did not complete/.test(await textOf(app, ".production-sheet [role=alert]")),
      { ...slow, what: "the rolled-back rewrite" },
    );
    assert.equal(
      await app.run(`return document.querySelector(".production-sheet textarea").value;`),
      before,
    );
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

    await app.run(`document.querySelector(".shot-editor .modal-header .icon-button").click();`);
    await waitFor(() => app.run(`return !document.querySelector(".shot-editor");`), {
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
    await waitFor(() => clickText(app, ".rail-item", "My Cast"), { what: "the My Cast entry" });

    await fault(app, "portrait");
    await waitFor(() => clickText(app, ".cast-library-header button", "New character"), {
      what: "the new-character button",
    });
    await waitFor(async () => (await typeInto(app, ".cast-editor input", "Nell")) === "Nell", {
      what: "the name field",
    });
    await typeInto(app, ".cast-editor textarea", "A lighthouse painter with a cheerful voice.");
    await waitFor(() => clickText(app, ".cast-editor button", "Create character"), {
      what: "the sketch button",
    });
    await agreeIfAsked(app, () => app.run(`return !document.querySelector(".cast-editor");`));
    await waitFor(
      () =>
        app.run(
          `return [...document.querySelectorAll(".cast-card")]
             .some((card) => card.textContent.includes("Nell") && card.textContent.includes("Draw failed · refunded"));`,
        ),
      { ...slow, what: "the failed portrait" },
    );

    await fault(app, "style");
    await waitFor(() => clickText(app, ".cast-card", "Mira"), { what: "Mira's card" });
    await waitFor(() => clickText(app, ".cast-styles button", "Generate style"), {
      what: "the restyle button",
    });
    await waitFor(() => clickText(app, ".cast-styles .cast-layer button", "Confirm"), {
      what: "the restyle confirmation",
    });
    await agreeIfAsked(app, () =>
      app.run(`return !document.querySelector(".cast-styles .cast-layer");`),
    );
    await waitFor(() => exists(app, ".cast-versions .cast-version.is-failed"), {
      ...slow,
      what: "the failed style version",
    });
  },
  { timeoutMs: 120000 },
);

test(
  "a quick clip that fails says it was refunded",
  async (app) => {
    await openDemo(app);
    await fault(app, "clip");
    await waitFor(() => clickText(app, ".rail-item", "Showcase"), { what: "the showcase entry" });
    await waitFor(() => clickText(app, ".showcase-new-clip", "Quick clip"), {
      what: "the new-clip button",
    });
    await waitFor(() => exists(app, ".clip-cast-card[aria-checked=true]"), {
      what: "the chosen actor",
    });
    await typeInto(app, ".clip-prompt", "Mira waves from a ferry at dawn.");
    await waitFor(() => clickText(app, ".clip-footer button", "Generate clip"), {
      what: "the generate button",
    });
    await waitFor(() => clickText(app, ".clip-layer button", "Confirm"), {
      what: "the confirmation",
    });
    await agreeIfAsked(app, () => exists(app, ".clip-result"));
    const failure = await waitFor(() => textOf(app, ".clip-result-state.is-failed"), {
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
    assert.ok(await clickText(app, ".tab-row button", "Production"));
    const batch = "/v1/tobrel/drama/project/:id/media-batch";
    const framesDrawn = () =>
      app.run(
        `return (document.querySelectorAll(".production-media-counter strong")[0]?.textContent ?? "").replace(/\\s+/g, "");`,
      );
    const confirmQuote = async () => {
      await waitFor(
        () => clickText(app, ".production-next-step-card .primary-button", "Draw all frames"),
        {
          ...slow,
          what: "the frames button",
        },
      );
      await waitFor(() => exists(app, ".production-confirmation"), { what: "the quote" });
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
    assert.ok(await clickText(app, ".production-confirmation .primary-button", "Confirm"));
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
    await app.run(`window.statusLines = [];
      new MutationObserver(() => {
        const line = document.querySelector(".production-status")?.textContent ?? "";
        if (line && window.statusLines.at(-1) !== line) window.statusLines.push(line);
      }).observe(document.body, { subtree: true, childList: true, characterData: true });`);
    assert.ok(await clickText(app, ".production-confirmation .primary-button", "Confirm"));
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
