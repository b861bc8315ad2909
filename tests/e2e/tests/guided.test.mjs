// The guided creation in the real program: a drama started from a lead of the
// user's cast alone (no genre, no scene line). A guided drama branches: it goes
// straight on to its first episode's script, with that lead cast in the
// leading role.
import { assert, test, waitFor } from "../lib/harness.mjs";
import {
  byRole,
  click,
  elementOf,
  exists,
  signInByCommands,
  waitForProjects,
} from "../lib/page-actions.mjs";

test(
  "a guided drama with only a lead is created and goes on to its script with that lead cast",
  async (app) => {
    await app.service.reset({ demo: true });
    await signInByCommands(app);
    await waitForProjects(app);

    await app.session.click(await elementOf(app, byRole("button", "Choose how to shoot")));
    await waitFor(() => click(app, byRole("button", /^Make a full drama/)), {
      what: "the guided card of the creation chooser",
    });
    const guided = byRole("dialog", "Make a full drama");
    await waitFor(() => click(app, byRole("button", "Continue", { within: guided })), {
      what: "the genre step's Continue",
    });
    await waitFor(() => click(app, byRole("radio", /^Mira\b/, { within: guided })), {
      what: "Mira among the leads",
    });
    assert.ok(await click(app, byRole("button", "Continue", { within: guided })));
    await waitFor(() => click(app, byRole("button", "Action!", { within: guided })), {
      what: "the priced Action! button with no scene line",
    });
    const layer = byRole("dialog", /./, { within: guided });
    await waitFor(() => click(app, byRole("button", /^Confirm/, { within: layer })), {
      what: "the price confirmation",
    });
    await waitFor(
      () =>
        click(app, byRole("button", /^Agree/, { within: byRole("dialog", "About AI Generation") })),
      { what: "the AI-consent question" },
    );
    await waitFor(async () => !(await exists(app, guided)), {
      what: "the form to close after creating",
    });
    const [created] = await app.service.requests({
      method: "POST",
      path: "/v1/tobrel/drama/project",
    });
    const body = JSON.parse(created.body);
    assert.equal(body.inputText, "");
    assert.deepEqual(body.castCharacterIds, [611]);

    // No outline review: the workbench shows the first episode, its script being written.
    await waitFor(
      () => exists(app, byRole("tab", null, { within: byRole("tablist", "Episodes") })),
      { what: "the first episode on the workbench", timeoutMs: 30000 },
    );
    assert.equal(await exists(app, byRole("button", "Confirm Casting · Action!")), false);
    const state = await app.service.control("GET", "/state");
    const [project] = state.projects;
    const lead = state.characters.find((c) => c.projectId === project.id);
    assert.deepEqual(
      [project.castCharacterIds, lead.name, lead.role, lead.castCharacterId],
      [[611], "Mira", "protagonist", 611],
    );
  },
  { timeoutMs: 120000 },
);
