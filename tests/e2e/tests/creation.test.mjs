// Creating a drama in the real program against the fake service: the director form from the
// creation chooser, the price confirmation, and the new project selected in the rail while its
// outline is written.
import { assert, test, waitFor } from "../lib/harness.mjs";
import { clickText, exists, signIn, typeKeys, waitForProjects } from "../lib/page-actions.mjs";

const idea = "A lighthouse keeper adopts a robot gull that can only sing in storms.";

const activeRow = (app) =>
  app.run(`const row = document.querySelector(".project-row.is-active");
    return row ? row.textContent : "";`);

test(
  "create a drama from an idea, confirm the price and follow its outline",
  async (app) => {
    await app.service.reset({ demo: true });
    await app.reload();
    await signIn(app);
    await waitForProjects(app);

    await app.session.click(await app.session.find(".rail-create"));
    await waitFor(() => clickText(app, ".chooser-path-card", "Director mode"), {
      what: "the director card of the creation chooser",
    });
    await waitFor(() => exists(app, ".creation-form #creation-idea"), {
      what: "the creation form",
    });
    // The outline waits until the test has seen the project in production.
    await app.service.control("POST", "/progress", { held: true });
    await typeKeys(app, "#creation-idea", idea);
    const start = await waitFor(
      () =>
        app.run(`const button = [...document.querySelectorAll(".creation-footer .primary-button")]
          .find((b) => b.textContent === "Action!");
          return button && !button.disabled && document.querySelector(".creation-budget dd")
            ?.textContent.includes("credits");`),
      { what: "the priced Action! button" },
    );
    assert.ok(start);
    assert.ok(await clickText(app, ".creation-footer .primary-button", "Action!"));

    await waitFor(() => exists(app, ".creation-confirm"), { what: "the confirmation layer" });
    const layer = await app.run(`return document.querySelector(".creation-confirm").textContent;`);
    assert.match(layer, /Charged now/);
    assert.match(layer, /credits available/);
    assert.ok(await clickText(app, ".creation-confirm .primary-button", "Confirm"));

    // The first paid request asks for AI consent once.
    await waitFor(() => clickText(app, ".ai-consent-modal button", "Agree"), {
      what: "the AI-consent question",
    });

    await waitFor(() => app.run(`return !document.querySelector(".creation-form");`), {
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
