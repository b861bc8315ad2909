// The end-to-end test registry and what a test gets: a session driving a
// freshly started program with its own desktop, and the fake service.
import assert from "node:assert/strict";

const registered = [];

// Registers a test: `fn(app)` with `app` as made by `startApp` in run.mjs.
export function test(name, fn, { timeoutMs = 60000 } = {}) {
  registered.push({ name, fn, timeoutMs });
}

export function registeredTests() {
  return registered;
}

// Every time limit guards against a stall, not the machine's speed: a slower
// build (the sanitizers') or a busy machine scales them all alike.
let timeScale = 1;

export function setTimeScale(scale) {
  timeScale = scale;
}

export function scaled(ms) {
  return ms * timeScale;
}

// Polls `probe` until it answers something truthy. A probe that throws has
// not found its thing yet (the page may still be drawing what it reads); the
// last answer or error goes into the timeout's message.
export async function waitFor(
  probe,
  { timeoutMs = 10000, intervalMs = 100, what = "condition" } = {},
) {
  const limit = scaled(timeoutMs);
  const deadline = Date.now() + limit;
  let last;
  let lastError;
  while (Date.now() < deadline) {
    try {
      last = await probe();
      lastError = undefined;
      if (last) return last;
    } catch (error) {
      lastError = error;
    }
    await new Promise((resolve) => setTimeout(resolve, intervalMs));
  }
  const seen = lastError
    ? `last error: ${lastError.message ?? lastError}`
    : `last: ${JSON.stringify(last)}`;
  throw new Error(`timed out after ${limit} ms waiting for ${what} (${seen})`);
}

// What a test drives: the program's page through WebDriver.
export class App {
  constructor({ session, desktop, service }) {
    this.session = session;
    this.desktop = desktop;
    this.service = service;
  }

  // Calls a command through the page's bridge. Answers {ok, value} or {ok:false, error}.
  invoke(cmd, args) {
    return this.session.executeAsync(
      `const [cmd, args, done] = arguments;
       const call = args === null ? window.__SORVANTA_SHELL__.invoke(cmd)
                                  : window.__SORVANTA_SHELL__.invoke(cmd, args);
       call.then((value) => done({ ok: true, value }), (error) => done({ ok: false, error }));`,
      [cmd, args ?? null],
    );
  }

  // Runs a script in the page and answers its return value.
  run(script, ...args) {
    return this.session.execute(script, args);
  }

  async waitForPage(timeoutMs = 20000) {
    await waitFor(
      () => this.run(`return document.readyState === "complete" && !!window.__SORVANTA_SHELL__;`),
      { timeoutMs, what: "the page and its bridge" },
    );
  }

  // Reloads the page and waits for the new document; scripts that meet the old one while it
  // unloads fail or answer for it, so a mark on the old window tells the two apart.
  async reload(timeoutMs = 20000) {
    await this.run(`window.__e2eOldPage = true; location.reload();`);
    await waitFor(
      () => this.run(`return !window.__e2eOldPage && document.readyState === "complete";`),
      { timeoutMs, what: "the reloaded page" },
    );
    await this.waitForPage(timeoutMs);
  }

  url() {
    return this.session.url();
  }

  // Addresses the program handed to the system's default handler.
  opened() {
    return this.desktop.opened();
  }
}

export { assert };
