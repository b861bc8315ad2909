// What the tests do on the page the way a user would: find, click, type, and
// sign in as the demo user, through the connection sheet or the bridge.
import { assert, waitFor } from "./harness.mjs";

// The fake service's demo user.
export const DEMO_EMAIL = "demo@sorvanta.test";

export const exists = (app, selector) =>
  app.run(`return !!document.querySelector(arguments[0]);`, selector);

// The text of the first element under `selector`, "" when there is none.
export const textOf = (app, selector) =>
  app.run(`return document.querySelector(arguments[0])?.textContent ?? "";`, selector);

// Clicks the first enabled element under `selector` whose text holds `text`; false when none.
export const clickText = (app, selector, text) =>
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

// Clicks the `index`-th element under `selector` whose trimmed text or aria-label is exactly
// `label`, when it is enabled; false otherwise.
export const clickLabel = (app, selector, label, index = 0) =>
  app.run(
    `const [selector, label, index] = arguments;
     const hits = [...document.querySelectorAll(selector)]
       .filter((element) => element.textContent.trim() === label || element.getAttribute("aria-label") === label);
     const target = hits[index];
     if (!target || target.disabled) return false;
     target.click();
     return true;`,
    selector,
    label,
    index,
  );

// Sets a React-controlled input or text area the way typing would; answers the field's value.
export const typeInto = (app, selector, text) =>
  app.run(
    `const [selector, text] = arguments;
     const field = document.querySelector(selector);
     const proto = field instanceof HTMLTextAreaElement ? HTMLTextAreaElement : HTMLInputElement;
     Object.getOwnPropertyDescriptor(proto.prototype, "value").set.call(field, text);
     field.dispatchEvent(new Event("input", { bubbles: true }));
     return field.value;`,
    selector,
    text,
  );

// Keys typed into an element, the way the keyboard delivers them.
export async function typeKeys(app, selector, text) {
  const element = await app.session.find(selector);
  await app.session.call("POST", `/element/${element}/value`, { text });
}

// The last verification code the fake service sent to this address.
export async function sentCode(app, email = DEMO_EMAIL) {
  const contact = encodeURIComponent(`email:${email}`);
  const { code } = await app.service.control("GET", `/codes?contact=${contact}`);
  return code;
}

// Signs in with an e-mail code through the connection sheet, with real clicks and key presses.
export async function signIn(app, email = DEMO_EMAIL) {
  await app.session.click(await app.session.find(".avatar-button"));
  await waitFor(() => clickText(app, ".account-auth-method-option", "Email"), {
    what: "the e-mail sign-in",
  });
  await waitFor(() => exists(app, 'input[type="email"]'), {
    what: "the e-mail field",
  });
  await typeKeys(app, 'input[type="email"]', email);
  await app.session.click(await app.session.find(".account-send-code-button"));
  // The countdown on the send button says the code went out and the sheet holds its field.
  await waitFor(
    () =>
      app.run(
        `return /^\\d+s$/.test(document.querySelector(".account-send-code-button").textContent);`,
      ),
    { what: "the code to be sent" },
  );
  await typeKeys(app, 'input[autocomplete="one-time-code"]', await sentCode(app, email));
  await app.session.click(await app.session.find(".account-connection-footer .primary-button"));
  await waitFor(() => app.run(`return !document.querySelector(".account-connection-sheet");`), {
    what: "the sheet to close after signing in",
  });
}

// Signs in through the bridge's sign-in commands, for tests about what comes after it;
// `reload` loads the page again so that it starts signed in.
export async function signInByCommands(app, { reload = true, email = DEMO_EMAIL } = {}) {
  const sent = await app.invoke("auth_send_email_code", {
    email,
    language: "en",
  });
  assert.equal(sent.ok, true, JSON.stringify(sent));
  const code = await sentCode(app, email);
  const signedIn = await app.invoke("auth_login_email", {
    email,
    code,
    language: "en",
  });
  assert.equal(signedIn.ok, true, JSON.stringify(signedIn));
  if (reload) await app.reload();
}

// Waits until the rail lists at least `count` projects.
export const waitForProjects = (app, count = 1) =>
  waitFor(
    () =>
      app.run(`return document.querySelectorAll(".project-row").length >= arguments[0];`, count),
    { what: `${count} project(s) in the rail` },
  );
