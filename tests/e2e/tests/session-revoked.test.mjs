// A sign-in the service withdraws, asked for from the fake service's control
// port: the page's next call answers 401, and the program forgets the session
// and offers the connection sheet again.
import { assert, test, waitFor } from "../lib/harness.mjs";
import {
  byRole,
  click,
  exists,
  projectRow,
  signInByCommands,
  waitForProjects,
} from "../lib/page-actions.mjs";

test("a session the service revoked signs the program out at its next call", async (app) => {
  await app.service.reset({ demo: true });
  await signInByCommands(app);
  await waitForProjects(app, 5);
  assert.deepEqual(await app.invoke("has_access_token"), { ok: true, value: true });

  assert.deepEqual(await app.service.revokeSessions(), { revoked: 1 });
  await waitFor(() => click(app, projectRow("Rain Check")), { what: "the rail entry" });
  await waitFor(() => exists(app, byRole("dialog", "Account and settings")), {
    what: "the connection sheet",
  });
  assert.deepEqual(await app.invoke("has_access_token"), { ok: true, value: false });
  const refused = await app.service.requests({ path: "/v1/tobrel/drama/project/:id" });
  assert.equal(refused.at(-1).status, 401);
});
