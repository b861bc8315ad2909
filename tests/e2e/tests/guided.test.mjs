// The guided creation in the real program: a drama started from a lead of the
// user's cast alone (no genre, no scene line), whose outline review shows that
// lead cast in the leading role.
import { assert, test, waitFor } from "../lib/harness.mjs";
import { clickText, signInByCommands, waitForProjects } from "../lib/page-actions.mjs";

test(
  "a guided drama with only a lead is created and its outline casts that lead",
  async (app) => {
    await app.service.reset({ demo: true });
    await signInByCommands(app);
    await waitForProjects(app);

    await app.session.click(await app.session.find(".rail-create"));
    await waitFor(() => clickText(app, ".chooser-path-modal button", "Make a full drama"), {
      what: "the guided card of the creation chooser",
    });
    await waitFor(() => clickText(app, ".creation-form-actions button", "Continue"), {
      what: "the genre step's Continue",
    });
    await waitFor(() => clickText(app, ".creation-cast-card", "Mira"), {
      what: "Mira among the leads",
    });
    assert.ok(await clickText(app, ".creation-form-actions button", "Continue"));
    await waitFor(() => clickText(app, ".creation-form-actions .primary-button", "Action!"), {
      what: "the priced Action! button with no scene line",
    });
    await waitFor(() => clickText(app, ".creation-confirm .primary-button", "Confirm"), {
      what: "the price confirmation",
    });
    await waitFor(() => clickText(app, ".ai-consent-modal button", "Agree"), {
      what: "the AI-consent question",
    });
    await waitFor(() => app.run(`return !document.querySelector(".creation-form");`), {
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
        app
          .run(
            `return [...document.querySelectorAll(".outline-casting-row")].map((row) => [
             row.querySelector(".casting-name").textContent,
             row.querySelector("select").selectedOptions[0]?.textContent ?? "",
             [...row.querySelectorAll("option")].find((o) => o.textContent === "Mira")?.disabled ?? null,
           ]);`,
          )
          .then((rows) => rows.length > 0 && rows.every(([, , listed]) => listed !== null) && rows),
      { what: "the casting of the outline", timeoutMs: 30000 },
    );
    assert.deepEqual(cast[0].slice(0, 2), ["Mira", "Mira"]);
    assert.ok(
      cast.slice(1).every(([, chosen, miraTaken]) => chosen === "AI will create" && miraTaken),
    );
  },
  { timeoutMs: 120000 },
);
