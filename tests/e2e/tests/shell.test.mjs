// The program's spine: its page served from the executable, the bridge, and
// external links handed to the system instead of navigating.
import { assert, test, waitFor } from "../lib/harness.mjs";

test("the page loads from the program and app_info answers byte for byte", async (app) => {
  assert.match(await app.url(), /^sorvanta:\/\/localhost\//);
  const text = await app.session.executeAsync(
    `const done = arguments[arguments.length - 1];
     window.__SORVANTA_SHELL__.invoke("app_info").then(
       (value) => done(JSON.stringify(value)),
       (error) => done("rejected: " + String(error)));`,
  );
  assert.equal(
    text,
    '{"appleAuthMode":"web","distributionChannel":"direct","name":"Sorvanta Studio","version":"1.0.14","platform":"linux"}',
  );
});

test("a plain http link with target _blank reaches the opener and the page stays", async (app) => {
  const before = await app.url();
  await app.run(`
    const link = document.createElement("a");
    link.id = "e2e-external-link";
    link.href = "http://example.test/from-e2e?x=1";
    link.target = "_blank";
    link.textContent = "external";
    link.style.cssText = "position:fixed;left:10px;top:10px;z-index:2147483647;padding:8px;background:#fff";
    document.body.appendChild(link);
  `);
  await app.session.click(await app.session.find("#e2e-external-link"));
  const opened = await waitFor(() => app.opened().length > 0 && app.opened(), {
    what: "the address to reach the system's handler",
  });
  assert.deepEqual(opened, ["http://example.test/from-e2e?x=1"]);
  assert.equal(await app.url(), before);
  assert.equal(await app.run(`return !!document.getElementById("e2e-external-link");`), true);
});

test("a call whose arguments nest too deep is answered with a refusal", async (app) => {
  const nested = (levels) =>
    app.session.executeAsync(
      `const [levels, done] = arguments;
       let body = 1;
       for (let i = 0; i < levels; i++) body = [body];
       window.__SORVANTA_SHELL__
         .invoke("api_request", { method: "POST", path: "v1/tobrel/feedback", body })
         .then((value) => done({ ok: true, value }), (error) => done({ ok: false, error: String(error) }));`,
      [levels],
    );
  assert.deepEqual(await nested(300), {
    ok: false,
    error: "invalid args `body` for command `api_request`: nested deeper than 128 levels",
  });
  // Deeper still: refused on whichever side meets it first, but answered.
  const deepest = await nested(100000);
  assert.equal(deepest.ok, false);
  assert.equal((await app.invoke("app_info")).ok, true);
});
