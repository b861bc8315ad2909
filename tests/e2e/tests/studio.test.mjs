// The studio in the real program: an outline reviewed, edited, merged and
// confirmed, its scripts written over the next reads; a finished series on its
// workbench with covers, frames and the inspector.
import { assert, test, waitFor } from "../lib/harness.mjs";

const email = "demo@sorvanta.test";

// Sets a React-controlled field the way typing would.
const typeInto = (app, selector, text) =>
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

const clickText = (app, selector, text, index = 0) =>
  app.run(
    `const [selector, text, index] = arguments;
     const hits = [...document.querySelectorAll(selector)]
       .filter((element) => element.textContent.trim() === text || element.getAttribute("aria-label") === text);
     const target = hits[index];
     if (!target || target.disabled) return false;
     target.click();
     return true;`,
    selector,
    text,
    index,
  );

async function signIn(app) {
  await app.service.reset({ demo: true });
  await app.reload();
  await waitFor(
    () =>
      app.run(`if (!document.querySelector(".connection-sheet"))
        document.querySelector(".avatar-button")?.click();
        return !!document.querySelector(".connection-sheet");`),
    { what: "the connection sheet" },
  );
  await waitFor(
    () =>
      app.run(`const option = [...document.querySelectorAll(".auth-method-option")]
        .find((element) => element.textContent.includes("Email"));
        option?.click();
        return !!option;`),
    { what: "the e-mail sign-in" },
  );
  await waitFor(() => app.run(`return !!document.querySelector('input[type="email"]');`));
  await typeInto(app, 'input[type="email"]', email);
  await app.run(`document.querySelector(".send-code-button").click();`);
  await waitFor(
    () => app.run(`return /^\\d+s$/.test(document.querySelector(".send-code-button").textContent);`),
    { what: "the code to be sent" },
  );
  const { code } = await app.service.control(
    "GET",
    `/codes?contact=${encodeURIComponent(`email:${email}`)}`,
  );
  await typeInto(app, 'input[autocomplete="one-time-code"]', code);
  await app.run(`document.querySelector(".connection-footer .primary-button").click();`);
  await waitFor(() => app.run(`return !document.querySelector(".connection-sheet");`), {
    what: "the sheet to close",
  });
  await waitFor(() => app.run(`return document.querySelectorAll(".project-row").length >= 5;`), {
    what: "the demo projects in the rail",
  });
}

const openProject = (app, title) =>
  waitFor(() => clickText(app, ".project-row .project-row-title", title), {
    what: `the rail entry ${title}`,
  }).then(() =>
    app.run(
      `const [title] = arguments;
       return [...document.querySelectorAll(".project-row")].find((row) => row.textContent.includes(title)).click();`,
      title,
    ),
  );

const outlineTitles = (app) =>
  app.run(`return [...document.querySelectorAll(".outline-episode h4")].map((h) => h.textContent);`);

test(
  "review an outline: edit and merge episodes, confirm, and watch the scripts being written",
  async (app) => {
    await signIn(app);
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
    assert.ok(await clickText(app, ".outline-episode-actions button", "Edit", 1));
    await waitFor(() => app.run(`return !!document.querySelector(".outline-edit-form input");`), {
      what: "the edit dialog",
    });
    assert.equal(
      await app.run(`return document.activeElement === document.querySelector(".outline-edit-form input");`),
      true,
      "the title field takes the focus",
    );
    await typeInto(app, ".outline-edit-form input", "  Butter, Sugar and Memory ");
    assert.ok(await clickText(app, ".outline-edit-form button", "Save"));
    await waitFor(async () => (await outlineTitles(app))[1] === "Butter, Sugar and Memory", {
      what: "the edited title",
    });

    // Merge the third episode into the second.
    assert.ok(await clickText(app, ".outline-episode-actions button", "Merge into previous", 1));
    await waitFor(async () => (await outlineTitles(app)).length === 4, { what: "four episodes" });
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
    const price = await app.run(`return document.querySelector(".outline-price-amount").textContent;`);
    assert.equal(price, "96 credits");
    assert.ok(await clickText(app, "button", "Confirm Casting · Action!"));
    await waitFor(() => clickText(app, ".outline-confirm-dialog button", "Confirm"), {
      what: "the confirmation",
    });
    await waitFor(() => clickText(app, "button", "Agree & Continue"), { what: "the AI consent" });
    await waitFor(
      async () =>
        (await app.service.requests({ method: "POST", path: "/v1/tobrel/drama/project/304/confirm" }))
          .length === 1,
      { what: "the confirmation request" },
    );

    // The workbench takes over; the scripts are written over the next reads.
    await waitFor(() => app.run(`return document.querySelectorAll(".episode-tab").length === 4;`), {
      what: "the workbench with four episode tabs",
      timeoutMs: 20000,
    });
    await waitFor(
      () =>
        app.run(`return [...document.querySelectorAll(".episode-badge")].some((b) => b.textContent === "Writing script");`),
      { what: "scripts being written", timeoutMs: 20000 },
    );
    await waitFor(
      () =>
        app.run(`return document.querySelectorAll(".episode-badge").length === 0
          && document.querySelector(".workflow-step .workflow-step-status")?.textContent === "Ready";`),
      { what: "every script written", timeoutMs: 45000 },
    );
  },
  { timeoutMs: 150000 },
);

test(
  "a finished series opens on its workbench with covers, frames and the inspector",
  async (app) => {
    await signIn(app);
    await waitFor(
      () => app.run(`return document.querySelectorAll(".project-row .project-cover.has-media").length >= 3;`),
      { what: "covers in the rail (two of their own, one read from the detail)" },
    );
    await openProject(app, "The Last Train to Harbor City");
    await waitFor(() => app.run(`return document.querySelector("main.workbench h2")?.textContent;`), {
      what: "the workbench",
    });
    const frames = await waitFor(
      async () => {
        const sources = await app.run(
          `return [...document.querySelectorAll(".shot-card img")].map((img) => img.complete && img.naturalWidth > 0 ? img.src : "");`,
        );
        return sources.length === 6 && sources.every(Boolean) && sources;
      },
      { what: "six drawn frames" },
    );
    assert.ok(frames.every((src) => src.startsWith("https://sorvanta-media.cos.test/")));
    assert.equal(
      await app.run(`return document.querySelectorAll(".episode-tab").length;`),
      3,
    );

    // The inspector shows the selected shot, then the one chosen on the board.
    await app.run(`if (!document.querySelector("aside.inspector"))
      document.querySelector(".workbench-actions .icon-button").click();`);
    await waitFor(() => app.run(`return document.querySelector("aside.inspector h3")?.textContent === "Shot 01";`), {
      what: "the inspector of the first shot",
    });
    assert.ok(await app.run(`return document.querySelector(".app-shell").classList.contains("has-inspector");`));
    await app.run(`document.querySelectorAll(".shot-card")[1].click();`);
    await waitFor(() => app.run(`return document.querySelector("aside.inspector h3")?.textContent === "Shot 02";`), {
      what: "the shot inspector",
    });
    const camera = await app.run(
      `return [...document.querySelectorAll(".inspector-row dd")].map((dd) => dd.textContent);`,
    );
    assert.deepEqual(camera.slice(0, 2), ["Wide shot", "Pan"]);
  },
  { timeoutMs: 120000 },
);
