// The studio in the real program: an outline reviewed, edited, merged and
// confirmed, its scripts written over the next reads; a finished series on its
// workbench with covers, frames and the inspector.
import { assert, test, waitFor } from "../lib/harness.mjs";
import {
  byLabel,
  byRole,
  click,
  countOf,
  exists,
  projectRow,
  projectRows,
  signIn,
  textOf,
  typeInto,
  waitForProjects,
  withFinder,
} from "../lib/page-actions.mjs";

const main = byRole("main");
const inspector = byRole("complementary", "Inspector");
const episodeTabs = byRole("tab", null, { within: byRole("tablist", "Episodes") });
const shotCards = byRole("button", /^\d{2}\s/, { within: byRole("region", "Scene board") });
const texts = (app, target) =>
  withFinder(app, `return E2E.find(arguments[0]).map((element) => element.textContent);`, target);

// The demo's projects, signed in through the connection sheet.
async function openDemo(app) {
  await app.service.reset({ demo: true });
  await app.reload();
  await signIn(app);
  await waitForProjects(app, 5);
}

const openProject = (app, title) =>
  waitFor(() => click(app, projectRow(title)), { what: `the rail entry ${title}` });

const outlineTitles = (app) => texts(app, byRole("heading", null, { level: 4, within: main }));

// A tab with a badge is named "Episode N · title · badge".
const tabNames = (app) =>
  withFinder(app, `return E2E.find(arguments[0]).map(E2E.nameOf);`, episodeTabs);

test(
  "review an outline: edit and merge episodes, confirm, and watch the scripts being written",
  async (app) => {
    await openDemo(app);
    await openProject(app, "Paper Moon Bakery");
    const titles = await waitFor(
      async () => {
        const shown = await outlineTitles(app);
        return shown.length === 5 && shown;
      },
      { what: "the outline of five episodes", timeoutMs: 15000 },
    );
    assert.equal(titles[1], "Butter and Memory");

    // Edit the second episode's title.
    assert.ok(await click(app, byRole("button", "Edit", { index: 1, within: main })));
    const editor = byRole("dialog", "Edit episode");
    const titleField = byLabel("Title", { within: editor });
    await waitFor(() => exists(app, titleField), { what: "the edit dialog" });
    assert.equal(
      await withFinder(
        app,
        `return document.activeElement === E2E.find(arguments[0])[0];`,
        titleField,
      ),
      true,
      "the title field takes the focus",
    );
    await typeInto(app, titleField, "  Butter, Sugar and Memory ");
    assert.ok(await click(app, byRole("button", "Save", { within: editor })));
    await waitFor(async () => (await outlineTitles(app))[1] === "Butter, Sugar and Memory", {
      what: "the edited title",
    });

    // Merge the third episode into the second.
    assert.ok(
      await click(app, byRole("button", "Merge into previous", { index: 1, within: main })),
    );
    await waitFor(async () => (await outlineTitles(app)).length === 4, {
      what: "four episodes",
    });
    const patches = await app.service.requests({
      method: "PATCH",
      path: "/v1/tobrel/drama/project/304/outline",
    });
    assert.equal(patches.length, 2);
    const merged = JSON.parse(patches[1].body).episodes;
    assert.deepEqual(
      merged.map((episode) => episode.episodeNo),
      [1, 2, 3, 4],
    );
    assert.equal(merged[1].title, "Butter, Sugar and Memory");
    assert.match(merged[1].synopsis, /wedding day\.\nA food critic/);

    // Confirm: the price is the service's, the consent is asked once.
    const costs = byRole("region", "Script writing (charged now)", { within: main });
    await waitFor(async () => /(^|\D)96 credits(\D|$)/.test(await textOf(app, costs)), {
      what: "the service's price of the scripts",
    });
    assert.ok(await click(app, byRole("button", "Confirm Casting · Action!")));
    const confirmation = byRole("dialog", "Script writing (charged now)");
    await waitFor(() => click(app, byRole("button", "Confirm", { within: confirmation })), {
      what: "the confirmation",
    });
    await waitFor(() => click(app, byRole("button", "Agree & Continue")), {
      what: "the AI consent",
    });
    await waitFor(
      async () =>
        (
          await app.service.requests({
            method: "POST",
            path: "/v1/tobrel/drama/project/304/confirm",
          })
        ).length === 1,
      { what: "the confirmation request" },
    );

    // The workbench takes over; the scripts are written over the next reads.
    await waitFor(async () => (await countOf(app, episodeTabs)) === 4, {
      what: "the workbench with four episode tabs",
      timeoutMs: 20000,
    });
    await waitFor(
      async () => (await tabNames(app)).some((name) => name.endsWith(" · Writing script")),
      { what: "scripts being written", timeoutMs: 20000 },
    );
    const firstStep = byRole("listitem", null, {
      within: byRole("region", "Episode workshop", { within: main }),
    });
    await waitFor(
      async () =>
        (await tabNames(app)).every((name) => /^\d{2} /.test(name)) &&
        (await textOf(app, firstStep)).endsWith("Ready"),
      { what: "every script written", timeoutMs: 45000 },
    );
  },
  { timeoutMs: 150000 },
);

test(
  "a finished series opens on its workbench with covers, frames and the inspector",
  async (app) => {
    await openDemo(app);
    await waitFor(
      // Covers are drawn for the eye only: a row holds its picture as the cover's background.
      () =>
        withFinder(
          app,
          `return E2E.find(arguments[0]).filter((row) => row.querySelector(".has-media")).length >= 3;`,
          projectRows,
        ),
      {
        what: "covers in the rail (two of their own, one read from the detail)",
      },
    );
    await openProject(app, "The Last Train to Harbor City");
    await waitFor(
      () =>
        exists(app, byRole("heading", "The Last Train to Harbor City", { level: 2, within: main })),
      { what: "the workbench" },
    );
    const frames = await waitFor(
      async () => {
        const sources = await withFinder(
          app,
          `return E2E.find(arguments[0]).map((card) => card.querySelector("img"))
             .map((img) => img?.complete && img.naturalWidth > 0 ? img.src : "");`,
          shotCards,
        );
        return sources.length === 6 && sources.every(Boolean) && sources;
      },
      { what: "six drawn frames" },
    );
    assert.ok(frames.every((src) => src.startsWith("https://sorvanta-media.cos.test/")));
    assert.equal(await countOf(app, episodeTabs), 3);

    // The inspector shows the selected shot, then the one chosen on the board.
    if (!(await exists(app, inspector))) {
      await click(app, byRole("button", "Inspector", { pressed: false, within: main }));
    }
    await waitFor(
      () => exists(app, byRole("heading", "Shot 01", { level: 3, within: inspector })),
      {
        what: "the inspector of the first shot",
      },
    );
    assert.ok(
      await app.run(
        `return document.querySelector(".app-shell").classList.contains("has-inspector");`,
      ),
    );
    assert.ok(
      await click(
        app,
        byRole("button", /^\d{2}\s/, { index: 1, within: byRole("region", "Scene board") }),
      ),
    );
    await waitFor(
      () => exists(app, byRole("heading", "Shot 02", { level: 3, within: inspector })),
      {
        what: "the shot inspector",
      },
    );
    const camera = await texts(app, byRole("definition", null, { within: inspector }));
    assert.deepEqual(camera.slice(0, 2), ["Wide shot", "Pan"]);
  },
  { timeoutMs: 120000 },
);
