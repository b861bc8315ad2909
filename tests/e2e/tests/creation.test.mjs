// Creating a drama in the real program against the fake service: the director form from the
// creation chooser, the price confirmation, and the new project selected in the rail while its
// outline is written.
import { assert, test, waitFor } from "../lib/harness.mjs";
import {
  byLabel,
  byRole,
  click,
  elementOf,
  exists,
  signIn,
  textOf,
  typeKeys,
  waitForProjects,
} from "../lib/page-actions.mjs";

const idea = "A lighthouse keeper adopts a robot gull that can only sing in storms.";
const form = byRole("dialog", "Director mode");
const layer = byRole("dialog", /./, { within: form });

const activeRow = (app) =>
  textOf(app, byRole("button", null, { current: true, within: byRole("list", "Dramas") }));

test(
  "create a drama from an idea, confirm the price and follow its outline",
  async (app) => {
    await app.service.reset({ demo: true });
    await app.reload();
    await signIn(app);
    await waitForProjects(app);

    await app.session.click(await elementOf(app, byRole("button", "Choose how to shoot")));
    await waitFor(() => click(app, byRole("button", /Director mode/)), {
      what: "the director card of the creation chooser",
    });
    await waitFor(() => exists(app, byLabel("Your idea", { within: form })), {
      what: "the creation form",
    });
    // The outline waits until the test has seen the project in production.
    await app.service.control("POST", "/progress", { held: true });
    await typeKeys(app, byLabel("Your idea", { within: form }), idea);
    // A one-path story: its outline is written for review.
    assert.ok(await click(app, byRole("radio", /One path/, { within: form })));
    const action = byRole("button", "Action!", { within: form });
    const start = await waitFor(
      async () =>
        (await textOf(app, byRole("region", "Budget", { within: form }))).includes("credits") &&
        click(app, action),
      { what: "the priced Action! button" },
    );
    assert.ok(start);

    await waitFor(() => exists(app, layer), { what: "the confirmation layer" });
    const shown = await textOf(app, layer);
    assert.match(shown, /Charged now/);
    assert.match(shown, /credits available/);
    assert.ok(await click(app, byRole("button", /^Confirm/, { within: layer })));

    // The first paid request asks for AI consent once.
    await waitFor(
      () =>
        click(app, byRole("button", /^Agree/, { within: byRole("dialog", "About AI Generation") })),
      {
        what: "the AI-consent question",
      },
    );

    await waitFor(async () => !(await exists(app, form)), {
      what: "the form to close after creating",
    });
    const created = await app.service.requests({
      method: "POST",
      path: "/v1/tobrel/drama/project",
    });
    assert.equal(created.length, 1);
    const body = JSON.parse(created[0].body);
    assert.equal(body.inputText, idea);
    assert.equal(body.inputType, "idea");
    assert.match(body.idempotencyKey, /^desktop-[0-9a-f-]{36}$/);

    await waitFor(async () => (await activeRow(app)).includes("A lighthouse keeper"), {
      what: "the new project selected in the rail",
    });
    assert.match(await activeRow(app), /In production/);
    await app.service.control("POST", "/progress", { held: false });
    await waitFor(async () => (await activeRow(app)).includes("In review"), {
      timeoutMs: 30000,
      what: "the outline to be ready",
    });
  },
  { timeoutMs: 120000 },
);
