// What the tests do on the page the way a user would: find, click, type, and
// sign in as the demo user, through the connection sheet or the bridge. A
// `target` is a query from queries.mjs (by role and name, by label) or a CSS
// selector.
import { assert, waitFor } from "./harness.mjs";
import { byLabel, byRole, FINDER } from "./queries.mjs";
import { ELEMENT } from "./webdriver.mjs";

export { byLabel, byRole };

// The fake service's demo user.
export const DEMO_EMAIL = "demo@sorvanta.test";

// Runs `body` in the page with `E2E.find(target)` at hand.
export const withFinder = (app, body, ...args) => app.run(`${FINDER}\n${body}`, ...args);

export const exists = (app, target) =>
  withFinder(app, `return E2E.find(arguments[0]).length > 0;`, target);

// How many elements the target finds.
export const countOf = (app, target) =>
  withFinder(app, `return E2E.find(arguments[0]).length;`, target);

// The text of the first element the target finds, "" when there is none.
export const textOf = (app, target) =>
  withFinder(app, `return E2E.find(arguments[0])[0]?.textContent ?? "";`, target);

// The value of the first field the target finds, null when there is none.
export const valueOf = (app, target) =>
  withFinder(app, `return E2E.find(arguments[0])[0]?.value ?? null;`, target);

// Clicks the first enabled element the target finds; false when there is none.
export const click = (app, target) =>
  withFinder(
    app,
    `const hit = E2E.find(arguments[0]).find((element) => !E2E.disabled(element));
     if (!hit) return false;
     hit.click();
     return true;`,
    target,
  );

// The WebDriver id of the first element the target finds, for real clicks and keys.
export async function elementOf(app, target) {
  const found = await withFinder(app, `return E2E.find(arguments[0])[0] ?? null;`, target);
  if (!found) throw new Error(`nothing on the page for ${JSON.stringify(target)}`);
  return found[ELEMENT];
}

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
export const typeInto = (app, target, text) =>
  withFinder(
    app,
    `const [target, text] = arguments;
     const field = E2E.find(target)[0];
     const proto = field instanceof HTMLTextAreaElement ? HTMLTextAreaElement : HTMLInputElement;
     Object.getOwnPropertyDescriptor(proto.prototype, "value").set.call(field, text);
     field.dispatchEvent(new Event("input", { bubbles: true }));
     return field.value;`,
    target,
    text,
  );

// Keys typed into an element, the way the keyboard delivers them.
export async function typeKeys(app, target, text) {
  const element = await elementOf(app, target);
  await app.session.call("POST", `/element/${element}/value`, { text });
}

// The last verification code the fake service sent to this address.
export async function sentCode(app, email = DEMO_EMAIL) {
  const contact = encodeURIComponent(`email:${email}`);
  const { code } = await app.service.control("GET", `/codes?contact=${contact}`);
  return code;
}

// The account centre's sheet, where signing in happens.
const accountSheet = byRole("dialog", "Account and settings");

// Signs in with an e-mail code through the connection sheet, with real clicks and key presses.
export async function signIn(app, email = DEMO_EMAIL) {
  await app.session.click(await elementOf(app, byRole("button", "Account and settings")));
  await waitFor(() => click(app, byRole("button", /^Email\b/, { within: accountSheet })), {
    what: "the e-mail sign-in",
  });
  await waitFor(() => exists(app, byLabel("Email address")), { what: "the e-mail field" });
  await typeKeys(app, byLabel("Email address"), email);
  await app.session.click(await elementOf(app, byRole("button", "Send code")));
  // The countdown on the send button says the code went out and the sheet holds its field.
  await waitFor(() => exists(app, byRole("button", /^\d+s$/, { within: accountSheet })), {
    what: "the code to be sent",
  });
  await typeKeys(app, byLabel("Verification code"), await sentCode(app, email));
  await app.session.click(
    await elementOf(app, byRole("button", "Continue", { within: accountSheet })),
  );
  await waitFor(async () => !(await exists(app, accountSheet)), {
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

// The line a save answers with: which file went into which folder.
export const savedIn = (file, folder) =>
  new RegExp(`^Saved “${escaped(file)}” in ${escaped(folder)}$`);

// The project rail's list, a drama in it by the start of its title, and the sidebar's places.
const projectList = byRole("list", "Dramas", { within: byRole("complementary", "Projects") });
const escaped = (text) => text.replace(/[.*+?^${}()|[\]\\]/g, "\\$&");
export const projectRow = (title) =>
  byRole("button", new RegExp(`^${escaped(title)}(\\s|$)`), { within: projectList });
export const projectRows = byRole("button", null, { within: projectList });
export const place = (label) =>
  byRole("button", label, { within: byRole("navigation", "Navigate") });

// Waits until the rail lists at least `count` projects.
export const waitForProjects = (app, count = 1) =>
  waitFor(async () => (await countOf(app, projectRows)) >= count, {
    what: `${count} project(s) in the rail`,
  });

// WebDriver's codes for the keys a keyboard user presses.
const KEY_CODES = {
  Backspace: "\uE003",
  Tab: "\uE004",
  Enter: "\uE007",
  Shift: "\uE008",
  Control: "\uE009",
  Escape: "\uE00C",
  Space: "\uE00D",
  End: "\uE010",
  Home: "\uE011",
  ArrowLeft: "\uE012",
  ArrowUp: "\uE013",
  ArrowRight: "\uE014",
  ArrowDown: "\uE015",
};

// Presses keys through WebDriver's key actions, one after the other: a named key or a
// chord such as "Shift+Tab" (held in order, let go in reverse), or `{ text }` typed.
export async function pressKeys(app, ...presses) {
  const actions = presses.flatMap((press) => {
    const keys =
      typeof press === "string" ? press.split("+").map((key) => KEY_CODES[key] ?? key) : [];
    if (typeof press !== "string") {
      return [...press.text].flatMap((value) => [
        { type: "keyDown", value },
        { type: "keyUp", value },
      ]);
    }
    return [
      ...keys.map((value) => ({ type: "keyDown", value })),
      ...keys.reverse().map((value) => ({ type: "keyUp", value })),
    ];
  });
  await app.session.call("POST", "/actions", {
    actions: [{ type: "key", id: "keyboard", actions }],
  });
  await app.session.call("DELETE", "/actions");
}
