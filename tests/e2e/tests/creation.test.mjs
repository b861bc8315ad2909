// Creating a drama in the real program against the fake service: the director form from the
// creation chooser, the price confirmation, and the new project selected in the rail while its
// outline is written.
import { assert, test, waitFor } from "../lib/harness.mjs";

const email = "demo@sorvanta.test";
const idea = "A lighthouse keeper adopts a robot gull that can only sing in storms.";

const exists = (app, selector) =>
  app.run(`return !!document.querySelector(arguments[0]);`, selector);

const clickButtonWithText = (app, selector, text) =>
  app.run(
    `const [selector, text] = arguments;
     const target = [...document.querySelectorAll(selector)]
       .find((element) => element.textContent.includes(text) && !element.disabled);
     if (!target) return false;
     target.click();
     return true;`,
    selector,
    text,
  );

// Keys typed into an element, the way the keyboard delivers them.
async function typeKeys(app, selector, text) {
  const element = await app.session.find(selector);
  await app.session.call("POST", `/element/${element}/value`, { text });
}

async function signIn(app) {
  await app.session.click(await app.session.find(".avatar-button"));
  await waitFor(() => clickButtonWithText(app, ".auth-method-option", "Email"), {
    what: "the e-mail sign-in",
  });
  await waitFor(() => exists(app, 'input[type="email"]'), { what: "the e-mail field" });
  await typeKeys(app, 'input[type="email"]', email);
  await app.session.click(await app.session.find(".send-code-button"));
  await waitFor(
    () =>
      app.run(`return /^\\d+s$/.test(document.querySelector(".send-code-button").textContent);`),
    { what: "the code to be sent" },
  );
  const { code } = await app.service.control(
    "GET",
    `/codes?contact=${encodeURIComponent(`email:${email}`)}`,
  );
  await typeKeys(app, 'input[autocomplete="one-time-code"]', code);
  await app.session.click(await app.session.find(".connection-footer .primary-button"));
  await waitFor(() => app.run(`return !document.querySelector(".connection-sheet");`), {
    what: "the sheet to close after signing in",
  });
  await waitFor(() => app.run(`return document.querySelectorAll(".project-row").length > 0;`), {
    what: "the cloud projects in the rail",
  });
}

const activeRow = (app) =>
  app.run(`const row = document.querySelector(".project-row.is-active");
    return row ? row.textContent : "";`);

test(
  "create a drama from an idea, confirm the price and follow its outline",
  async (app) => {
    await app.service.reset({ demo: true });
    await app.reload();
    await signIn(app);

    await app.session.click(await app.session.find(".rail-create"));
    await waitFor(() => clickButtonWithText(app, ".creation-path-card", "Director mode"), {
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
    assert.ok(await clickButtonWithText(app, ".creation-footer .primary-button", "Action!"));

    await waitFor(() => exists(app, ".creation-confirm"), { what: "the confirmation layer" });
    const layer = await app.run(`return document.querySelector(".creation-confirm").textContent;`);
    assert.match(layer, /Charged now/);
    assert.match(layer, /credits available/);
    assert.ok(await clickButtonWithText(app, ".creation-confirm .primary-button", "Confirm"));

    // The first paid request asks for AI consent once.
    await waitFor(() => clickButtonWithText(app, ".ai-consent-modal button", "Agree"), {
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
