"use strict";
// The control port as tests use it, over real connections: an outage, scripts
// matching a path pattern, quick clips that finish on request and sessions
// the service withdraws.
const test = require("node:test");
const assert = require("node:assert/strict");
const http = require("node:http");
const path = require("node:path");
const { FakeService } = require("../lib/service");
const { startControl } = require("../lib/control");
const { outageReply } = require("../lib/faults");

const PRO = 1001;
const FREE = 1002;

/** The service behind a plain-HTTP port (the routes choose by Host) and its control port. */
async function started(t) {
  const service = new FakeService({ demo: true });
  service.loadRoutes(path.join(__dirname, "..", "routes"));
  service.start();
  const api = http.createServer((req, res) => void service.handle(req, res));
  await new Promise((resolve) => api.listen(0, "127.0.0.1", () => resolve(undefined)));
  const address = api.address();
  const apiPort = typeof address === "object" && address ? address.port : 0;
  const control = await startControl(service, { use: () => {} }, 0, "127.0.0.1", apiPort);
  const controlAddress = control.address();
  const controlPort =
    typeof controlAddress === "object" && controlAddress ? controlAddress.port : 0;
  t.after(() => {
    api.closeAllConnections();
    api.close();
    control.close();
  });

  /** A control request; answers the parsed reply and its status. */
  const ctl = async (method, route, body) => {
    const response = await fetch(`http://127.0.0.1:${controlPort}${route}`, {
      method,
      body: body === undefined ? undefined : JSON.stringify(body),
    });
    return { status: response.status, json: await response.json() };
  };

  /** A request to a test host; answers {status, json} or {cut: true} when the connection closed. */
  const send = (method, target, { token, host = "api.sorvanta.test", body } = {}) =>
    new Promise((resolve) => {
      const payload = body === undefined ? "" : JSON.stringify(body);
      const req = http.request(
        {
          host: "127.0.0.1",
          port: apiPort,
          method,
          path: target,
          agent: false,
          headers: {
            host,
            "content-length": Buffer.byteLength(payload),
            ...(token ? { authorization: `Bearer ${token}` } : {}),
          },
        },
        (res) => {
          const chunks = [];
          res.on("data", (c) => chunks.push(c));
          res.on("end", () => {
            const text = Buffer.concat(chunks).toString("utf8");
            let json;
            try {
              json = JSON.parse(text);
            } catch {
              json = undefined;
            }
            resolve({ status: res.statusCode, json, text });
          });
        },
      );
      req.on("error", () => resolve({ cut: true }));
      req.end(payload);
    });

  const signIn = async (userId = PRO) => (await ctl("POST", "/sessions", { userId })).json.token;
  return { service, ctl, send, signIn };
}

test("an outage cuts every API request, or answers the given reply, until it ends", async (t) => {
  const { service, ctl, send, signIn } = await started(t);
  const token = await signIn();
  const projects = () => send("GET", "/v1/tobrel/drama/projects", { token });
  assert.equal((await projects()).status, 200);

  const { json: started1 } = await ctl("POST", "/outage", { ms: 60000 });
  assert.ok(Date.parse(started1.until) > Date.now());
  assert.deepEqual(await projects(), { cut: true });
  assert.deepEqual(await send("POST", "/v1/tobrel/image-to-video", { token, body: {} }), {
    cut: true,
  });
  // Only the API is down: the web site still answers.
  assert.notDeepEqual(await send("GET", "/", { host: "sorvanta.test" }), { cut: true });
  const report = (await ctl("GET", "/outage")).json;
  assert.equal(report.active, true);
  assert.equal(report.requests, 2);
  assert.deepEqual((await ctl("DELETE", "/outage")).json, { ended: true });
  assert.equal((await projects()).status, 200);

  await ctl("POST", "/outage", {
    ms: 60000,
    reply: { status: 503, body: "<html>maintenance</html>", hold: true },
  });
  const down = await projects();
  assert.equal(down.status, 503);
  assert.equal(down.text, "<html>maintenance</html>");
  // A scripted reply does not outlast the outage's own.
  await ctl("POST", "/scripts", { path: "/v1/tobrel/drama/projects", reply: { status: 418 } });
  assert.equal((await projects()).status, 503);

  // It ends by itself when its time is up; a reset ends it too.
  const later = Date.now() + 60001;
  assert.equal(outageReply(service.state, later), null);
  await ctl("POST", "/reset", {});
  assert.deepEqual((await ctl("GET", "/outage")).json, { active: false });

  for (const bad of [{}, { ms: 0 }, { ms: 1.5 }, { ms: 60000, reply: "down" }]) {
    assert.equal((await ctl("POST", "/outage", bad)).status, 400, JSON.stringify(bad));
  }
});

test("a script's path pattern matches any id, and the rest of a path after *", async (t) => {
  const { ctl, send, signIn } = await started(t);
  const token = await signIn();
  await ctl("POST", "/scripts", {
    method: "GET",
    path: "/v1/tobrel/drama/project/:id/*",
    reply: { status: 502, body: "bad gateway" },
  });
  await ctl("POST", "/scripts", {
    method: "GET",
    path: "/v1/tobrel/drama/episode/:id",
    reply: { status: 504, body: "timeout" },
  });
  const cases = [
    ["/v1/tobrel/drama/project/301/episodes", 502],
    ["/v1/tobrel/drama/project/999/storyboards/4", 502],
    ["/v1/tobrel/drama/project/301/episodes?page=2", 502],
    ["/v1/tobrel/drama/project/301", 200],
    ["/v1/tobrel/drama/projects", 200],
    ["/v1/tobrel/drama/episode/701", 504],
    ["/v1/tobrel/drama/episode/702", 504],
    ["/v1/tobrel/drama/episode/701/storyboards", 404],
  ];
  for (const [target, status] of cases) {
    assert.equal((await send("GET", target, { token })).status, status, target);
  }
  const recorded = (await ctl("GET", `/requests?path=${"/v1/tobrel/drama/project/:id/*"}`)).json;
  assert.deepEqual(
    recorded.map((r) => r.target),
    cases.slice(0, 3).map(([target]) => target),
  );
});

test("held quick clips run until a test finishes them", async (t) => {
  const { service, ctl, send, signIn } = await started(t);
  const token = await signIn();
  const mira = service.state.cast.find((c) => c.id === 611);
  const start = () =>
    send("POST", "/v1/tobrel/image-to-video", {
      token,
      body: {
        prompt: "Mira opens an umbrella.",
        ratio: "9:16",
        clipMode: "subject",
        subjectReference: true,
        resolution: "480p",
        model: "standard",
        duration: 5,
        castCharacterId: 611,
        imageUrl: mira && mira.imageUrl,
      },
    });
  const read = async (id) => (await send("GET", `/v1/tobrel/task/${id}`, { token })).json.data;
  // Long past the clock's own finish.
  const age = (id) => {
    service.state.clipTasks.find((c) => c.id === id).startedAt -= 60000;
  };

  assert.deepEqual((await ctl("POST", "/clips/held", { held: true })).json, { held: true });
  const first = (await start()).json.data.taskId;
  age(first);
  assert.equal((await read(first)).status, 1);
  assert.equal((await start()).json.error, 2, "the held clip is still the running one");
  assert.deepEqual((await ctl("POST", "/clips/finish", {})).json, { finished: [first] });
  const done = await read(first);
  assert.equal(done.status, 2);
  assert.match(done.resultUrl, /\.mp4$/);
  assert.equal("due" in done, false);

  // A finish asked for before the clip would start still reports it done at the next read.
  const credits = service.state.userById(PRO).credits;
  await ctl("POST", "/faults", { kind: "clip" });
  const second = (await start()).json.data.taskId;
  assert.ok(service.state.userById(PRO).credits < credits);
  await ctl("POST", "/clips/finish", { id: second });
  const failed = await read(second);
  assert.equal(failed.status, -1);
  assert.equal(service.state.userById(PRO).credits, credits, "the failed clip is refunded");

  // Let go, clips finish on the clock again.
  await ctl("POST", "/clips/held", { held: false });
  const third = (await start()).json.data.taskId;
  assert.equal((await read(third)).status, 0);
  age(third);
  assert.equal((await read(third)).status, 2);
});

test("a session the service revokes answers 401 at its next call", async (t) => {
  const { ctl, send, signIn } = await started(t);
  const [pro, proAgain, free] = [await signIn(PRO), await signIn(PRO), await signIn(FREE)];
  const profile = (token) => send("GET", "/v1/tobrel/drama/projects", { token });
  assert.equal((await profile(pro)).status, 200);

  assert.deepEqual((await ctl("POST", "/sessions/revoke", { token: proAgain })).json, {
    revoked: 1,
  });
  assert.equal((await profile(proAgain)).status, 401);
  assert.equal((await profile(pro)).status, 200);

  assert.deepEqual((await ctl("POST", "/sessions/revoke", { userId: PRO })).json, { revoked: 1 });
  const refused = await profile(pro);
  assert.equal(refused.status, 401);
  assert.equal(refused.json.error, 401);
  assert.equal((await profile(free)).status, 200, "another account stays signed in");
});
