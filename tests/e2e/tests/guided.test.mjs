// The guided creation in the real program: a drama started from a lead of the
// user's cast alone (no genre, no scene line), whose outline review shows that
// lead cast in the leading role.
import { assert, test, waitFor } from "../lib/harness.mjs";
import {
  byRole,
  click,
  elementOf,
  exists,
  signInByCommands,
  waitForProjects,
  withFinder,
} from "../lib/page-actions.mjs";

test(
  "a guided drama with only a lead is created and its outline casts that lead",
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

    // The outline review (once the cast is listed): Mira plays the lead, no other role can
    // take her again.
    const cast = await waitFor(
      () =>
        withFinder(
          app,
          `return E2E.find(arguments[0]).map((list) => [
                 E2E.nameOf(list).replace(/^Casting for /, ""),
                 list.selectedOptions[0]?.textContent ?? "",
                 [...list.options].find((o) => o.textContent === "Mira")?.disabled ?? null,
               ]);`,
          byRole("combobox", /^Casting for /, { within: byRole("main") }),
        ).then((rows) => rows.length > 0 && rows.every(([, , listed]) => listed !== null) && rows),
      { what: "the casting of the outline", timeoutMs: 30000 },
    );
    assert.deepEqual(cast[0].slice(0, 2), ["Mira", "Mira"]);
    assert.ok(
      cast.slice(1).every(([, chosen, miraTaken]) => chosen === "AI will create" && miraTaken),
    );
  },
  { timeoutMs: 120000 },
);
