// A request the service answers with no JSON (a gateway's 403 or 429, an HTML 502) or
// not at all (the connection cut) is said in the user's words on the screen that sent it:
// never the native side's code, a bare status, JSON or a placeholder.
import { assert, test, waitFor } from "../lib/harness.mjs";
import {
  byRole,
  click,
  exists,
  place,
  projectRow,
  signInByCommands,
  textOf,
  waitForProjects,
} from "../lib/page-actions.mjs";

const main = byRole("main");
const inspector = byRole("complementary", "Inspector");
const shotEditor = byRole("dialog", /^Shot \d+$/);
const clip = byRole("dialog", "Quick clip");
const machineText = /SORVANTA_|\b\d{3}\b|[{}[\]]|undefined|\[object Object\]|API returned/;

/** The failures, each as the fake service gives it, with the words the user reads. */
const failures = [
  ["a cut connection", { drop: "before-head" }, /^Network error, please retry$/],
  [
    "a 403 that is not JSON",
    { status: 403, body: "<html><body>403 Forbidden</body></html>" },
    /^You don't have access to this\./,
  ],
  [
    "a 429 that is not JSON",
    { status: 429, body: "Too Many Requests" },
    /^Too many requests right now\./,
  ],
  [
    "an HTML 502",
    { status: 502, body: "<html><body>502 Bad Gateway</body></html>" },
    /^Sorvanta is temporarily unavailable\./,
  ],
];

function saysInWords(line, words, what) {
  assert.doesNotMatch(line, machineText, `${what}: "${line}"`);
  assert.match(line, words, what);
}

async function openShotEditor(app, title) {
  await waitFor(
    async () =>
      (await click(app, projectRow(title))) &&
      exists(app, byRole("heading", title, { level: 2, within: main })),
    { what: `the workbench of ${title}` },
  );
  const card = byRole("button", /^\d{2}\s/, { within: byRole("region", "Scene board") });
  await waitFor(() => exists(app, card), { what: "the shots on the board" });
  if (!(await exists(app, inspector))) {
    await click(app, byRole("button", "Inspector", { pressed: false, within: main }));
  }
  await click(app, card);
  await waitFor(() => click(app, byRole("button", "Edit", { within: inspector })), {
    what: "the inspector's edit button",
  });
  await waitFor(() => exists(app, byRole("button", /^(Star|Unstar) this shot$/)), {
    what: "the shot editor",
  });
}

test(
  "the shot editor says a failed request in words",
  async (app) => {
    await app.service.reset({ demo: true });
    await signInByCommands(app);
    await waitForProjects(app, 5);
    await openShotEditor(app, "Rain Check");
    const line = byRole("status", null, { within: shotEditor });
    for (const [what, reply, words] of failures) {
      const { id } = await app.service.script({
        method: "POST",
        path: "/v1/tobrel/drama/storyboard/:id/star",
        times: 1,
        reply,
      });
      await waitFor(
        () => click(app, byRole("button", /^(Star|Unstar) this shot$/, { within: shotEditor })),
        { what: `the star button before ${what}` },
      );
      await waitFor(async () => (await app.service.control("GET", `/scripts/${id}`)).uses === 1, {
        what: `the star request meeting ${what}`,
      });
      const shown = await waitFor(
        async () => {
          const text = (await textOf(app, line)).trim();
          return words.test(text) || machineText.test(text) ? text : false;
        },
        { what: `the shot editor's line after ${what}` },
      );
      saysInWords(shown, words, what);
    }
  },
  { timeoutMs: 120000 },
);

test(
  "the quick clip says a failed price read in words",
  async (app) => {
    await app.service.reset({ demo: true });
    await signInByCommands(app);
    await waitForProjects(app, 5);
    await waitFor(() => click(app, place("Showcase")), { what: "the showcase entry" });
    for (const [what, reply, words] of failures) {
      const { id } = await app.service.script({
        method: "GET",
        path: "/v1/tobrel/quality-tiers",
        reply,
      });
      await waitFor(() => click(app, byRole("button", "New quick clip", { within: main })), {
        what: `the new-clip button before ${what}`,
      });
      const alert = byRole("alert", null, { within: clip });
      const shown = await waitFor(async () => (await exists(app, alert)) && textOf(app, alert), {
        what: `the quick clip's line after ${what}`,
      });
      saysInWords(shown.trim(), words, what);
      await app.service.control("DELETE", `/scripts/${id}`);
      assert.ok(await click(app, byRole("button", "Close", { within: clip })));
      await waitFor(async () => !(await exists(app, clip)), { what: "the quick clip to close" });
    }
  },
  { timeoutMs: 120000 },
);
