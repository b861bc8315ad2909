"use strict";
// The service as each account sees it: its own dramas, collections, bin and
// cast, its own tier; refusals carrying their HTTP status; the demo's seeded
// dramas following the routes' rules; and the demo's state kept in a data
// folder across a restart.
const test = require("node:test");
const assert = require("node:assert/strict");
const fs = require("node:fs");
const os = require("node:os");
const path = require("node:path");
const { FakeService } = require("../lib/service");
const { SavedState } = require("../lib/persistence");

const PRO = 1001;
const FREE = 1002;

function started({ demo = true, saved = null } = {}) {
  const service = new FakeService({ demo, saved });
  service.loadRoutes(path.join(__dirname, "..", "routes"));
  service.start();
  return service;
}

/** One API request as the page sends it; answers {status, json}. */
async function call(service, userId, method, target, body) {
  const token = service.state.signIn(userId);
  const raw = Buffer.from(body === undefined ? "" : JSON.stringify(body));
  const reply = await service.routeReply(
    { method, headers: { authorization: `Bearer ${token}` } },
    "api.sorvanta.test",
    target,
    raw,
  );
  return { status: reply.status, json: reply.json };
}

test("each account lists only its own dramas, collections, bin and cast", async () => {
  const service = started();
  const lists = async (userId) => ({
    projects: (await call(service, userId, "GET", "/v1/tobrel/drama/projects")).json.data.list
      .length,
    collections: (await call(service, userId, "GET", "/v1/tobrel/collections")).json.data
      .collections.length,
    bin: (await call(service, userId, "GET", "/v1/tobrel/drama/recently-deleted")).json.data.list
      .length,
    own: (await call(service, userId, "GET", "/v1/tobrel/drama/cast")).json.data.characters.filter(
      (c) => c.source !== "system",
    ).length,
  });
  assert.deepEqual(await lists(FREE), { projects: 0, collections: 0, bin: 0, own: 1 });
  const pro = await lists(PRO);
  assert.ok(
    pro.projects > 5 && pro.collections === 3 && pro.bin === 1 && pro.own === 2,
    JSON.stringify(pro),
  );

  const made = await call(service, FREE, "POST", "/v1/tobrel/collections", { title: "Mine" });
  assert.equal(made.status, 200);
  assert.equal((await lists(PRO)).collections, 3);
  for (const [userId, target] of [
    [FREE, "/v1/tobrel/drama/project/301"],
    [FREE, "/v1/tobrel/collections/801"],
    [PRO, `/v1/tobrel/collections/${made.json.data.collection.id}`],
    [FREE, "/v1/tobrel/drama/episode/701"],
  ]) {
    const { status, json } = await call(service, userId, "GET", target);
    assert.equal(status, 404, target);
    assert.equal(Math.floor(json.error / 100), 404, target);
  }
});

test("an account's dramas come newest first, page after page", async () => {
  const service = started();
  const page = async (number) =>
    (await call(service, PRO, "GET", `/v1/tobrel/drama/projects?page=${number}&limit=3`)).json.data;
  const first = await page(1);
  const { total, totalPages } = first.pagination;
  const rest = await Promise.all(
    Array.from({ length: totalPages - 1 }, (_, index) => page(index + 2)),
  );
  const times = [first, ...rest].flatMap((one) => one.list.map((project) => project.updatedAt));
  assert.ok(totalPages > 1 && new Set(times).size > 1, JSON.stringify(first.pagination));
  assert.equal(times.length, total);
  assert.deepEqual(times, [...times].sort().reverse());
});

test("an account's tier sets its cast limit, its free redraws and the restyle", async () => {
  const service = started();
  const cast = async (userId) => {
    const { data } = (await call(service, userId, "GET", "/v1/tobrel/drama/cast")).json;
    return [data.tier, data.limit];
  };
  assert.deepEqual(await cast(PRO), [3, 20]);
  assert.deepEqual(await cast(FREE), [0, 2]);
  const created = await call(service, FREE, "POST", "/v1/tobrel/drama/cast", {
    name: "Ada",
    kind: "human",
  });
  const refused = await call(
    service,
    FREE,
    "POST",
    `/v1/tobrel/drama/cast/${created.json.data.character.id}/restyle`,
    { styleToken: "anime" },
  );
  assert.equal(refused.status, 403);
  assert.equal(refused.json.reason, "pro_only");
  // Leo, the free account's lead, has used both free redraws.
  const redraw = await call(service, FREE, "POST", "/v1/tobrel/drama/cast/621/redraw");
  assert.equal(redraw.status, 403);
  assert.equal(redraw.json.reason, "redraw_limit");
});

test("a refusal's HTTP status is the first three digits of its code", async () => {
  const service = started();
  const cases = [
    [PRO, "POST", "/v1/tobrel/collections", { title: " " }, 40000],
    [PRO, "DELETE", "/v1/tobrel/collections/999999", undefined, 40404],
    [PRO, "POST", "/v1/feedback", { title: "x", description: "short", type: "bug" }, 40000],
    [PRO, "POST", "/v1/users/referral/use-code", { code: "NOPE" }, 40402],
    [PRO, "POST", "/v1/tobrel/drama/project/304/confirm", { userEnding: "" }, 40000],
  ];
  for (const [userId, method, target, body, error] of cases) {
    const { status, json } = await call(service, userId, method, target, body);
    assert.equal(json.error, error, `${method} ${target}`);
    assert.equal(status, Math.floor(error / 100), `${method} ${target}`);
  }
});

test("every finished demo drama has its scripts, so each script exports", async () => {
  const service = started();
  const finished = service.state.projects.filter((p) => p.status === "completed");
  assert.ok(finished.some((p) => p.title === "The Umbrella Exchange"));
  for (const project of finished) {
    const { status } = await call(
      service,
      PRO,
      "POST",
      `/v1/tobrel/drama/project/${project.id}/export-pdf`,
    );
    assert.equal(status, 200, project.title);
  }
});

test("the demo's state lasts across a restart in its data folder", async () => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), "fake-service-data-"));
  try {
    const first = started({ saved: new SavedState(dir) });
    const token = first.state.signIn(PRO);
    await call(first, PRO, "POST", "/v1/tobrel/collections", { title: "Kept" });
    first.stop();

    const second = started({ saved: new SavedState(dir) });
    assert.equal(second.state.sessions.get(token), PRO, "the sign-in is kept");
    const titles = (
      await call(second, PRO, "GET", "/v1/tobrel/collections")
    ).json.data.collections.map((c) => c.title);
    assert.ok(titles.includes("Kept"));
    // Frames still being drawn at the stop were finished, and their pictures are served.
    const tea = (await call(second, PRO, "GET", "/v1/tobrel/drama/project/302")).json.data;
    assert.equal(tea.project.status, "images_ready");
    const drawn = tea.storyboards.filter((b) => b.imageStatus === "done");
    assert.equal(drawn.length, 5);
    const name = decodeURIComponent(drawn[4].imageUrl.split("/files/").pop());
    assert.ok(second.state.fileStore.get(name).data.length > 0);
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
});
