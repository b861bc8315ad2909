"use strict";
// The fake service's core: route registry, request record, scripted replies
// and the reply writer that can misbehave on purpose.
const fs = require("node:fs");
const path = require("node:path");
const { createState } = require("./state");
const { Scripts, normalizeHost, pathMatches } = require("./scripts");
const { finishAll } = require("./progress");
const { outageReply } = require("./faults");

const API_HOST = "api.sorvanta.test";
const MAX_REQUEST_BODY = 64 * 1024 * 1024;
const MAX_RECORDS = 500;
const SAVE_DELAY_MS = 500;

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

function splitTarget(target) {
  const q = target.indexOf("?");
  return q < 0
    ? { pathname: target, search: "" }
    : { pathname: target.slice(0, q), search: target.slice(q + 1) };
}

function compilePattern(pattern) {
  const segments = pattern.split("/");
  return (pathname) => {
    const parts = pathname.split("/");
    if (parts.length !== segments.length) return null;
    const params = {};
    for (let i = 0; i < segments.length; i++) {
      const seg = segments[i];
      if (seg.startsWith(":")) {
        if (parts[i] === "") return null;
        try {
          params[seg.slice(1)] = decodeURIComponent(parts[i]);
        } catch {
          params[seg.slice(1)] = parts[i];
        }
      } else if (seg !== parts[i]) {
        return null;
      }
    }
    return params;
  };
}

function bearerOf(headers) {
  const value = headers.authorization;
  if (typeof value !== "string" || !value.startsWith("Bearer ")) return null;
  return value.slice("Bearer ".length);
}

// A refusal's HTTP status is the first three digits of its five-digit code
// (40401 -> 404): only a success is a 2xx. Small codes are envelope errors
// of a 200 reply, like 2 for work already running.
function failureStatus(error) {
  return Number.isInteger(error) && error >= 40000 && error < 60000 ? Math.floor(error / 100) : 200;
}

function envelope(data, extra) {
  return { error: 0, message: "ok", data, ...(extra || {}) };
}

// Builds the body bytes a reply asks for.
function replyBody(reply) {
  if (reply.json !== undefined) return Buffer.from(JSON.stringify(reply.json));
  if (typeof reply.bodyBase64 === "string") return Buffer.from(reply.bodyBase64, "base64");
  if (typeof reply.body === "string") return Buffer.from(reply.body);
  if (Number.isInteger(reply.bodyBytes)) {
    const n = reply.bodyBytes;
    if (reply.bodyFill === "json-string" && n >= 2) {
      const b = Buffer.alloc(n, "a");
      b[0] = 0x22;
      b[n - 1] = 0x22;
      return b;
    }
    return Buffer.alloc(n, "x");
  }
  return Buffer.alloc(0);
}

function deliveryOf(reply) {
  const { delayMs, hold, drop, slowBody } = reply;
  return { delayMs, hold, drop, slowBody };
}

function headerPairs(headers) {
  if (!headers) return [];
  return Array.isArray(headers) ? headers : Object.entries(headers);
}

class FakeService {
  constructor({ demo, saved = null }) {
    this.demo = !!demo;
    // The demo's data folder (a SavedState), or null: tests always start afresh.
    this.saved = saved;
    this.saveTimer = null;
    /** @type {string | null} the test CA's folder, where the update host finds its signing key */
    this.caDir = null;
    this.routes = [];
    this.controls = [];
    this.seeds = [];
    this.scripts = new Scripts();
    this.records = [];
    this.seq = 0;
    this.state = null;
  }

  // ---- module API -------------------------------------------------------

  route(method, pattern, handler, options = {}) {
    const host = normalizeHost(options.host || API_HOST);
    const auth = options.auth !== undefined ? !!options.auth : host === API_HOST;
    this.routes.push({
      method: method.toUpperCase(),
      pattern,
      match: compilePattern(pattern),
      handler,
      host,
      auth,
    });
  }

  control(method, pattern, handler) {
    this.controls.push({
      method: method.toUpperCase(),
      pattern,
      match: compilePattern(pattern),
      handler,
    });
  }

  seed(fn) {
    this.seeds.push(fn);
  }

  loadRoutes(dir) {
    const files = fs.existsSync(dir)
      ? fs
          .readdirSync(dir)
          .filter((f) => f.endsWith(".js"))
          .sort()
      : [];
    for (const file of files) require(path.join(dir, file))(this);
    return files;
  }

  reset(demo = this.demo) {
    this.scripts.clear();
    this.records = [];
    this.state = createState(this.seeds, demo);
    this.changed();
  }

  /** Starts from the data folder's state when one was saved, else afresh. */
  start() {
    const saved = this.saved && this.saved.read();
    if (!saved) return this.reset();
    this.state = createState(this.seeds, this.demo, saved);
    return undefined;
  }

  /** Something may have changed: write the data folder soon. */
  changed() {
    if (!this.saved || this.saveTimer) return;
    this.saveTimer = setTimeout(() => {
      this.saveTimer = null;
      this.saved.write(this.state);
    }, SAVE_DELAY_MS);
  }

  /** Before stopping: queued work finishes, then the data folder is written at once. */
  stop() {
    if (!this.saved) return;
    clearTimeout(this.saveTimer);
    this.saveTimer = null;
    finishAll(this.state);
    this.saved.write(this.state);
  }

  // ---- HTTPS side -------------------------------------------------------

  async handle(req, res) {
    const body = await this.readBody(req, res);
    if (body === null) return;
    const host = normalizeHost(req.headers.host);
    const target = req.url;
    const record = {
      seq: ++this.seq,
      time: new Date().toISOString(),
      host,
      method: req.method,
      target,
      headers: [],
      body: body.toString("utf8"),
      bodyBase64: body.toString("base64"),
      bodyLength: body.length,
      scriptId: null,
      status: null,
      // The client's end of the connection: equal on two records when the
      // client kept the connection open between them.
      remotePort: req.socket.remotePort,
    };
    for (let i = 0; i < req.rawHeaders.length; i += 2)
      record.headers.push([req.rawHeaders[i], req.rawHeaders[i + 1]]);
    this.records.push(record);
    if (this.records.length > MAX_RECORDS) this.records.shift();

    // An outage answers every API request, before scripts and routes.
    const outage = host === API_HOST ? outageReply(this.state) : null;
    const script = outage ? null : this.scripts.match(req.method, host, target);
    let reply;
    if (outage) {
      reply = outage;
    } else if (script) {
      record.scriptId = script.id;
      // `route: true`: the service does the work and answers as ever; the
      // script only changes how (late, held, or with the connection cut).
      reply = script.reply.route
        ? { ...(await this.routeReply(req, host, target, body)), ...deliveryOf(script.reply) }
        : script.reply;
    } else {
      reply = await this.routeReply(req, host, target, body);
    }
    record.status = reply.status || 200;
    // Never log headers: they carry the bearer token.
    console.log(
      `${req.method} ${host}${target} -> ${record.status}${script ? ` (script ${script.id})` : ""}${outage ? " (outage)" : ""}`,
    );
    this.changed();
    await this.write(req, res, reply, script ? script.id : null);
  }

  readBody(req, res) {
    return new Promise((resolve) => {
      const chunks = [];
      let size = 0;
      req.on("data", (chunk) => {
        size += chunk.length;
        if (size > MAX_REQUEST_BODY) {
          res.writeHead(413, { "content-type": "text/plain" });
          res.end("request body too large");
          req.destroy();
          resolve(null);
          return;
        }
        chunks.push(chunk);
      });
      req.on("end", () => resolve(Buffer.concat(chunks)));
      req.on("error", () => resolve(null));
    });
  }

  async routeReply(req, host, target, body) {
    const { pathname, search } = splitTarget(target);
    for (const route of this.routes) {
      if (route.method !== req.method || route.host !== host) continue;
      const params = route.match(pathname);
      if (!params) continue;
      const token = bearerOf(req.headers);
      const userId = token !== null ? this.state.sessions.get(token) : undefined;
      if (route.auth && userId === undefined) {
        return { status: 401, json: { error: 401, message: "Unauthorized" } };
      }
      let parsed;
      try {
        parsed = body.length ? JSON.parse(body.toString("utf8")) : undefined;
      } catch {
        parsed = undefined;
      }
      const ctx = {
        method: req.method,
        host,
        target,
        path: pathname,
        query: new URLSearchParams(search),
        params,
        headers: req.headers,
        body,
        json: parsed,
        state: this.state,
        user: userId !== undefined ? this.state.userById(userId) : null,
        ok: (data, extra) => ({ status: 200, json: envelope(data, extra) }),
        fail: (error, message, status = failureStatus(error), extra) => ({
          status,
          json: { error, message, ...(extra || {}) },
        }),
      };
      try {
        const reply = await route.handler(ctx);
        return reply || { status: 204 };
      } catch (err) {
        console.error(`route ${route.method} ${route.pattern} failed: ${err && err.stack}`);
        return { status: 500, json: { error: 500, message: "fake service route failed" } };
      }
    }
    if (host === API_HOST) return { status: 404, json: { error: 404, message: "Not found" } };
    return { status: 404, headers: { "content-type": "text/plain" }, body: "not found" };
  }

  async write(req, res, reply, scriptId) {
    if (reply.delayMs) await sleep(reply.delayMs);
    if (reply.hold && scriptId !== null) {
      await Promise.race([
        this.scripts.hold(scriptId),
        new Promise((r) => req.socket.once("close", r)),
      ]);
    }
    if (req.socket.destroyed) return;
    if (reply.drop === "before-head") {
      req.socket.destroy();
      return;
    }
    const body = replyBody(reply);
    const headers = headerPairs(reply.headers);
    const has = (name) => headers.some(([k]) => k.toLowerCase() === name);
    if (reply.json !== undefined && !has("content-type"))
      headers.push(["content-type", "application/json; charset=utf-8"]);
    const declared = Number.isInteger(reply.declaredLength) ? reply.declaredLength : body.length;
    if (reply.declareLength !== false && !has("content-length"))
      headers.push(["content-length", String(declared)]);
    res.statusCode = reply.status || 200;
    for (const [k, v] of headers) res.setHeader(k, v);
    if (reply.declareLength === false) res.removeHeader("content-length");

    if (reply.drop === "mid-body") {
      res.flushHeaders();
      res.write(body.subarray(0, Math.floor(body.length / 2)), () =>
        setTimeout(() => req.socket.destroy(), 20),
      );
      return;
    }
    if (reply.slowBody) {
      const chunk = Math.max(1, reply.slowBody.chunkBytes || 1);
      const interval = reply.slowBody.intervalMs || 1000;
      res.flushHeaders();
      for (let at = 0; at < body.length; at += chunk) {
        if (req.socket.destroyed) return;
        res.write(body.subarray(at, at + chunk));
        await sleep(interval);
      }
      if (!req.socket.destroyed) res.end();
      return;
    }
    res.end(body);
  }

  // ---- control side -----------------------------------------------------

  findRecords(query) {
    return this.records.filter((r) => {
      if (query.get("method") && r.method !== query.get("method").toUpperCase()) return false;
      if (query.get("host") && r.host !== normalizeHost(query.get("host"))) return false;
      const wanted = query.get("path");
      if (wanted && !pathMatches(wanted, splitTarget(r.target).pathname)) return false;
      return true;
    });
  }
}

module.exports = { FakeService, API_HOST, envelope };
