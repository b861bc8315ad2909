// The project rail with more dramas than fit: it draws a screenful, stays still once drawn,
// and scrolls to every drama, one list to assistive technology.
import { assert, test, waitFor } from "../lib/harness.mjs";
import { signInByCommands } from "../lib/page-actions.mjs";

const COUNT = 120;

// Rows of the rail's list and where they stand against the list's own box.
const railRows = (app) =>
  app.run(`const list = document.querySelector(".project-list");
    const box = list.getBoundingClientRect();
    return [...list.querySelectorAll(":scope > li")].map((row) => {
      const at = row.getBoundingClientRect();
      return { position: Number(row.getAttribute("aria-posinset")),
               size: Number(row.getAttribute("aria-setsize")),
               inView: at.bottom > box.top && at.top < box.bottom,
               title: row.querySelector(".project-row-title").textContent };
    });`);

test("a rail of many dramas draws a screenful, stays still and scrolls to the last", async (app) => {
  await app.service.reset({ demo: false });
  await app.service.control("POST", "/projects", {
    count: COUNT,
    episodes: 1,
    shots: 0,
    title: "Long Rail",
  });
  await signInByCommands(app);
  await waitFor(async () => (await railRows(app))[0]?.size === COUNT, {
    what: `the rail to know ${COUNT} dramas`,
  });

  // Left alone, the list draws nothing again: it once grew with the room kept for the rows it
  // did not draw, drew them all, shrank, and so on for ever.
  const redrawn = await app.session.executeAsync(`const done = arguments[0];
    let rows = 0;
    const observer = new MutationObserver((changes) => {
      for (const change of changes) rows += change.addedNodes.length + change.removedNodes.length;
    });
    observer.observe(document.querySelector(".project-list"), { childList: true });
    setTimeout(() => { observer.disconnect(); done(rows); }, 1500);`);
  assert.equal(redrawn, 0, "rows drawn again while nothing happened");
  const first = await railRows(app);
  assert.ok(first.length < COUNT / 4, `${first.length} rows drawn`);
  assert.deepEqual(
    first.map((row) => row.position),
    first.map((_, index) => index + 1),
  );

  await app.run(`const list = document.querySelector(".project-list");
    list.scrollTop = list.scrollHeight;`);
  const last = await waitFor(
    async () => {
      const rows = await railRows(app);
      const end = rows.at(-1);
      return end?.position === COUNT && end.inView && rows;
    },
    { what: "the last drama in view" },
  );
  assert.equal(last.at(-1).title, "Long Rail 1");
  assert.ok(last.every((row) => row.size === COUNT));
});
