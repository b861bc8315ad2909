// The studio in the real program: an outline reviewed, edited, merged and
// confirmed, its scripts written over the next reads; a finished series on its
// workbench with covers, frames and the inspector.
import { assert, test, waitFor } from "../lib/harness.mjs";
import { clickLabel, exists, signIn, typeInto, waitForProjects } from "../lib/page-actions.mjs";

// The demo's projects, signed in through the connection sheet.
async function openDemo(app) {
  await app.service.reset({ demo: true });
  await app.reload();
  await signIn(app);
  await waitForProjects(app, 5);
}

const openProject = (app, title) =>
  waitFor(() => clickLabel(app, ".project-row .project-row-title", title), {
    what: `the rail entry ${title}`,
  }).then(() =>
    app.run(
      `const [title] = arguments;
       return [...document.querySelectorAll(".project-row")].find((row) => row.textContent.includes(title)).click();`,
      title,
    ),
  );

const outlineTitles = (app) =>
  app.run(
    `return [...document.querySelectorAll(".outline-episode h4")].map((h) => h.textContent);`,
  );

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
    assert.ok(await clickLabel(app, ".outline-episode-actions button", "Edit", 1));
    await waitFor(() => exists(app, ".outline-edit-form input"), {
      what: "the edit dialog",
    });
    assert.equal(
      await app.run(
        `return document.activeElement === document.querySelector(".outline-edit-form input");`,
      ),
      true,
      "the title field takes the focus",
    );
    await typeInto(app, ".outline-edit-form input", "  Butter, Sugar and Memory ");
    assert.ok(await clickLabel(app, ".outline-edit-form button", "Save"));
    await waitFor(async () => (await outlineTitles(app))[1] === "Butter, Sugar and Memory", {
      what: "the edited title",
    });

    // Merge the third episode into the second.
    assert.ok(await clickLabel(app, ".outline-episode-actions button", "Merge into previous", 1));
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
    const price = await app.run(
      `return document.querySelector(".outline-price-amount").textContent;`,
    );
    assert.equal(price, "96 credits");
    assert.ok(await clickLabel(app, "button", "Confirm Casting · Action!"));
    await waitFor(() => clickLabel(app, ".outline-confirm-dialog button", "Confirm"), {
      what: "the confirmation",
    });
    await waitFor(() => clickLabel(app, "button", "Agree & Continue"), {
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
    await waitFor(
      () => app.run(`return document.querySelectorAll(".workbench-episode-tab").length === 4;`),
      {
        what: "the workbench with four episode tabs",
        timeoutMs: 20000,
      },
    );
    await waitFor(
      () =>
        app.run(
          `return [...document.querySelectorAll(".workbench-episode-badge")].some((b) => b.textContent === "Writing script");`,
        ),
      { what: "scripts being written", timeoutMs: 20000 },
    );
    await waitFor(
      () =>
        app.run(`return document.querySelectorAll(".workbench-episode-badge").length === 0
          && document.querySelector(".workbench-workflow-step .workbench-workflow-step-status")?.textContent === "Ready";`),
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
      () =>
        app.run(
          `return document.querySelectorAll(".project-row .project-cover.has-media").length >= 3;`,
        ),
      {
        what: "covers in the rail (two of their own, one read from the detail)",
      },
    );
    await openProject(app, "The Last Train to Harbor City");
    await waitFor(
      () => app.run(`return document.querySelector("main.workbench h2")?.textContent;`),
      {
        what: "the workbench",
      },
    );
    const frames = await waitFor(
      async () => {
        const sources = await app.run(
          `return [...document.querySelectorAll(".workbench-shot-card img")].map((img) => img.complete && img.naturalWidth > 0 ? img.src : "");`,
        );
        return sources.length === 6 && sources.every(Boolean) && sources;
      },
      { what: "six drawn frames" },
    );
    assert.ok(frames.every((src) => src.startsWith("https://sorvanta-media.cos.test/")));
    assert.equal(
      await app.run(`return document.querySelectorAll(".workbench-episode-tab").length;`),
      3,
    );

    // The inspector shows the selected shot, then the one chosen on the board.
    await app.run(`if (!document.querySelector("aside.workbench-inspector"))
      document.querySelector(".workbench-actions .icon-button").click();`);
    await waitFor(
      () =>
        app.run(
          `return document.querySelector("aside.workbench-inspector h3")?.textContent === "Shot 01";`,
        ),
      {
        what: "the inspector of the first shot",
      },
    );
    assert.ok(
      await app.run(
        `return document.querySelector(".app-shell").classList.contains("has-inspector");`,
      ),
    );
    await app.run(`document.querySelectorAll(".workbench-shot-card")[1].click();`);
    await waitFor(
      () =>
        app.run(
          `return document.querySelector("aside.workbench-inspector h3")?.textContent === "Shot 02";`,
        ),
      {
        what: "the shot inspector",
      },
    );
    const camera = await app.run(
      `return [...document.querySelectorAll(".workbench-inspector-row dd")].map((dd) => dd.textContent);`,
    );
    assert.deepEqual(camera.slice(0, 2), ["Wide shot", "Pan"]);
  },
  { timeoutMs: 120000 },
);
