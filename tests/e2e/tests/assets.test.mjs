// The front end served from the program's asset table: its policy reaches
// the web view, files carry their types, and deep links get the page.
import { assert, test, waitFor } from "../lib/harness.mjs";

test("the page's policy refuses inline scripts and names the service", async (app) => {
  const ran = await app.run(`
    const script = document.createElement("script");
    script.textContent = "window.__inlineRan = true;";
    document.body.appendChild(script);
    return window.__inlineRan === true;
  `);
  assert.equal(ran, false);
  const policy = await app.session.executeAsync(`
    const done = arguments[arguments.length - 1];
    fetch("/").then((r) => done(r.headers.get("content-security-policy")), (e) => done(String(e)));
  `);
  assert.match(
    policy,
    /connect-src 'self' ipc: http:\/\/ipc\.localhost https:\/\/api\.sorvanta\.test;/,
  );
  assert.match(policy, /script-src 'self'( 'sha256-[A-Za-z0-9+/]{43}=')+;/);
});

test("pictures and the genre manifest are served with their types and bytes", async (app) => {
  const result = await app.session.executeAsync(`
    const done = arguments[arguments.length - 1];
    (async () => {
      const manifestReply = await fetch("/genre-previews/manifest.json");
      const manifest = await manifestReply.json();
      const first = manifest.images[0];
      const picture = await fetch("/genre-previews/" + first.file);
      const cover = await fetch("/default-project-cover.webp");
      return {
        manifestType: manifestReply.headers.get("content-type"),
        count: manifest.images.length,
        expectedBytes: first.bytes,
        pictureType: picture.headers.get("content-type"),
        pictureBytes: (await picture.arrayBuffer()).byteLength,
        pictureCsp: picture.headers.get("content-security-policy"),
        coverType: cover.headers.get("content-type"),
      };
    })().then(done, (e) => done({ error: String(e) }));
  `);
  assert.equal(result.manifestType, "application/json");
  assert.equal(result.count, 10);
  assert.equal(result.pictureType, "image/jpeg");
  assert.equal(result.pictureBytes, result.expectedBytes);
  assert.equal(result.pictureCsp, null);
  assert.equal(result.coverType, "image/webp");
});

test("a deep link is answered with the page", async (app) => {
  await app.session.call("POST", "/url", { url: "sorvanta://localhost/projects/42/episodes" });
  await app.waitForPage();
  assert.equal(await app.url(), "sorvanta://localhost/projects/42/episodes");
  await waitFor(() => app.run(`return document.getElementById("root").childElementCount > 0;`), {
    what: "the page to render into its root",
  });
});
