"use strict";
// The plain-HTTP control port (loopback only): reset, scripted replies,
// request records, certificate swap, direct sessions, module controls.
const http = require("node:http");
const net = require("node:net");

const { setHeld } = require("./progress");
const { armFault, startOutage, endOutage, outageReport } = require("./faults");

function stateJson(state) {
  return JSON.stringify(state, (key, value) => {
    if (value instanceof Map) return Object.fromEntries(value);
    if (typeof value === "function") return undefined;
    return value;
  });
}

// The service withdraws sign-ins: one token, or every token of a user (the
// first user when neither is named). Their next API request answers 401.
function revokeSessions(state, { token, userId }) {
  if (typeof token === "string") return state.sessions.delete(token) ? 1 : 0;
  const owner = Number.isInteger(userId) ? userId : state.users[0].id;
  let revoked = 0;
  for (const [key, id] of state.sessions) {
    if (id !== owner) continue;
    state.sessions.delete(key);
    revoked++;
  }
  return revoked;
}

function builtins(service, tls) {
  return [
    ["GET", "/health", () => ({ ok: true, caDir: service.caDir })],
    [
      "POST",
      "/reset",
      (ctx) => {
        service.reset(
          ctx.json && typeof ctx.json.demo === "boolean" ? ctx.json.demo : service.demo,
        );
        tls.use(true);
        return { ok: true };
      },
    ],
    [
      "POST",
      "/scripts",
      (ctx) => {
        const s = service.scripts.add(ctx.json);
        return { id: s.id };
      },
    ],
    [
      "GET",
      "/scripts/:id",
      (ctx) => {
        const s = service.scripts.get(Number(ctx.params.id));
        if (!s) return { status: 404, json: { error: "no such script" } };
        return { id: s.id, uses: s.uses, held: service.scripts.held(s.id) };
      },
    ],
    [
      "DELETE",
      "/scripts/:id",
      (ctx) => {
        service.scripts.remove(Number(ctx.params.id));
        return { ok: true };
      },
    ],
    [
      "POST",
      "/scripts/:id/release",
      (ctx) => ({ released: service.scripts.release(Number(ctx.params.id)) }),
    ],
    [
      "POST",
      "/progress",
      (ctx) => {
        setHeld(service.state, !!(ctx.json && ctx.json.held));
        return { ok: true };
      },
    ],
    ["GET", "/requests", (ctx) => service.findRecords(ctx.query)],
    [
      "DELETE",
      "/requests",
      () => {
        service.records = [];
        return { ok: true };
      },
    ],
    [
      "POST",
      "/tls",
      (ctx) => {
        tls.use(!(ctx.json && ctx.json.trusted === false));
        return { ok: true };
      },
    ],
    [
      "POST",
      "/sessions",
      (ctx) => {
        const userId =
          ctx.json && Number.isInteger(ctx.json.userId)
            ? ctx.json.userId
            : service.state.users[0].id;
        return { token: service.state.signIn(userId), userId };
      },
    ],
    ["GET", "/sessions", () => ({ count: service.state.sessions.size })],
    [
      "POST",
      "/sessions/revoke",
      (ctx) => ({ revoked: revokeSessions(service.state, ctx.json || {}) }),
    ],
    ["POST", "/outage", (ctx) => startOutage(service.state, ctx.json)],
    ["GET", "/outage", () => outageReport(service.state)],
    ["DELETE", "/outage", () => ({ ended: endOutage(service.state) })],
    ["POST", "/faults", (ctx) => ({ armed: armFault(service.state, ctx.json && ctx.json.kind) })],
    ["GET", "/state", () => ({ raw: stateJson(service.state) })],
  ];
}

function matchPattern(pattern, pathname) {
  const a = pattern.split("/");
  const b = pathname.split("/");
  if (a.length !== b.length) return null;
  const params = {};
  for (let i = 0; i < a.length; i++) {
    if (a[i].startsWith(":")) params[a[i].slice(1)] = decodeURIComponent(b[i]);
    else if (a[i] !== b[i]) return null;
  }
  return params;
}

function startControl(service, tls, port, host, httpsPort) {
  const table = builtins(service, tls).map(([method, pattern, handler]) => ({
    method,
    pattern,
    handler,
  }));
  const server = http.createServer((req, res) => {
    const chunks = [];
    req.on("data", (c) => chunks.push(c));
    req.on("end", async () => {
      const [pathname, search = ""] = req.url.split("?");
      const text = Buffer.concat(chunks).toString("utf8");
      let json;
      try {
        json = text ? JSON.parse(text) : undefined;
      } catch {
        res.writeHead(400, { "content-type": "application/json" });
        res.end(JSON.stringify({ error: "control body is not JSON" }));
        return;
      }
      const all = [...table, ...service.controls];
      for (const entry of all) {
        if (entry.method !== req.method) continue;
        const params = matchPattern(entry.pattern, pathname);
        if (!params) continue;
        const ctx = {
          json,
          query: new URLSearchParams(search),
          params,
          state: service.state,
          service,
        };
        try {
          let out = await entry.handler(ctx);
          service.changed();
          let status = 200;
          if (out && out.status && out.json !== undefined) {
            status = out.status;
            out = out.json;
          }
          const payload =
            out && out.raw !== undefined ? out.raw : JSON.stringify(out === undefined ? null : out);
          res.writeHead(status, { "content-type": "application/json" });
          res.end(payload);
        } catch (err) {
          res.writeHead(400, { "content-type": "application/json" });
          res.end(JSON.stringify({ error: String(err && err.message) }));
        }
        return;
      }
      res.writeHead(404, { "content-type": "application/json" });
      res.end(JSON.stringify({ error: `no control ${req.method} ${pathname}` }));
    });
  });
  // The test builds' web view reaches the test hosts through this port as an
  // HTTP proxy: every tunnel leads to the HTTPS port, whatever host it names.
  server.on("connect", (req, clientSocket, head) => {
    const upstream = net.connect(httpsPort, host, () => {
      clientSocket.write("HTTP/1.1 200 Connection Established\r\n\r\n");
      if (head && head.length) upstream.write(head);
      upstream.pipe(clientSocket);
      clientSocket.pipe(upstream);
    });
    upstream.on("error", () => clientSocket.destroy());
    clientSocket.on("error", () => upstream.destroy());
  });
  return new Promise((resolve, reject) => {
    server.once("error", reject);
    server.listen(port, host, () => resolve(server));
  });
}

module.exports = { startControl };
