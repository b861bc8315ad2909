"use strict";
// QR sign-in sessions: a signed-out desktop starts one, polls it while a
// signed-in phone scans and approves it, then consumes it for a session
// token. Every call after the start must carry the session's browser secret
// in "x-qr-browser-secret", and none of these calls may carry a bearer token.
//
// Control, standing in for the phone: POST /qr/scan, /qr/approve (userId
// optional, default the first user), /qr/reject, /qr/expire with {sessionId};
// POST /qr/next {pollIntervalMs?, qrPayload?, expiresAt?} shapes the next start.
const crypto = require("node:crypto");

const LIFETIME_MS = 5 * 60 * 1000;
const BASE = "/v1/auth/qr/sessions";

const token = (bytes) => crypto.randomBytes(bytes).toString("base64url");

function secretMatches(ctx, session) {
  const given = ctx.headers["x-qr-browser-secret"];
  if (typeof given !== "string") return false;
  const a = Buffer.from(given);
  const b = Buffer.from(session.secret);
  return a.length === b.length && crypto.timingSafeEqual(a, b);
}

function currentStatus(session) {
  if (
    (session.status === "pending" || session.status === "scanned") &&
    Date.now() > session.expiresAtMs
  ) {
    session.status = "expired";
  }
  return session.status;
}

module.exports = (service) => {
  service.seed((state) => {
    state.qr = { sessions: new Map(), next: {} };
  });

  const refuseBearer = (ctx) =>
    ctx.headers.authorization !== undefined
      ? ctx.fail(40001, "QR sign-in requests must not carry a session", 400)
      : null;

  // The session named in the path, when the caller proved it holds its secret.
  const sessionFor = (ctx) => {
    const session = ctx.state.qr.sessions.get(ctx.params.id);
    if (!session) return { reply: ctx.fail(40401, "QR sign-in session not found", 404) };
    if (!secretMatches(ctx, session))
      return { reply: ctx.fail(40301, "QR sign-in secret does not match", 403) };
    return { session };
  };

  service.route(
    "POST",
    BASE,
    (ctx) => {
      const refused = refuseBearer(ctx);
      if (refused) return refused;
      const body = ctx.json || {};
      if (typeof body.deviceLabel !== "string" || body.deviceLabel === "") {
        return ctx.fail(40000, "Invalid request", 400);
      }
      const next = ctx.state.qr.next;
      ctx.state.qr.next = {};
      const id = token(24);
      const challenge = token(24);
      const expiresAtMs = Date.now() + LIFETIME_MS;
      const session = {
        secret: token(32),
        status: "pending",
        expiresAtMs,
        deviceLabel: body.deviceLabel,
        userId: null,
      };
      ctx.state.qr.sessions.set(id, session);
      const query = new URLSearchParams({ session: id, app: "sorvanta", challenge });
      return ctx.ok({
        sessionId: id,
        qrPayload:
          next.qrPayload !== undefined
            ? next.qrPayload
            : `https://sorvanta.test/app/qr-login?${query}`,
        expiresAt:
          next.expiresAt !== undefined ? next.expiresAt : new Date(expiresAtMs).toISOString(),
        pollIntervalMs: next.pollIntervalMs !== undefined ? next.pollIntervalMs : 2000,
        browserSecret: session.secret,
      });
    },
    { auth: false },
  );

  service.route(
    "GET",
    `${BASE}/:id`,
    (ctx) => {
      const refused = refuseBearer(ctx);
      if (refused) return refused;
      const { session, reply } = sessionFor(ctx);
      if (!session) return reply;
      return ctx.ok({
        status: currentStatus(session),
        expiresAt: new Date(session.expiresAtMs).toISOString(),
      });
    },
    { auth: false },
  );

  service.route(
    "POST",
    `${BASE}/:id/consume`,
    (ctx) => {
      const refused = refuseBearer(ctx);
      if (refused) return refused;
      const { session, reply } = sessionFor(ctx);
      if (!session) return reply;
      if (currentStatus(session) !== "approved")
        return ctx.fail(40902, "QR sign-in has not been approved");
      session.status = "consumed";
      const accessToken = ctx.state.signIn(session.userId);
      return ctx.ok({ userId: session.userId }, { accessToken });
    },
    { auth: false },
  );

  service.route(
    "DELETE",
    `${BASE}/:id`,
    (ctx) => {
      const refused = refuseBearer(ctx);
      if (refused) return refused;
      const { session, reply } = sessionFor(ctx);
      if (!session) return reply;
      if (session.status === "pending" || session.status === "scanned")
        session.status = "cancelled";
      return ctx.ok(null);
    },
    { auth: false },
  );

  const phone = (status) => (ctx) => {
    const session = ctx.state.qr.sessions.get((ctx.json || {}).sessionId);
    if (!session) return { status: 404, json: { error: "no such QR session" } };
    session.status = status;
    if (status === "approved") {
      session.userId = Number.isInteger(ctx.json.userId) ? ctx.json.userId : ctx.state.users[0].id;
    }
    return { ok: true, status };
  };
  service.control("POST", "/qr/scan", phone("scanned"));
  service.control("POST", "/qr/approve", phone("approved"));
  service.control("POST", "/qr/reject", phone("rejected"));
  service.control("POST", "/qr/expire", phone("expired"));
  service.control("POST", "/qr/next", (ctx) => {
    ctx.state.qr.next = ctx.json || {};
    return { ok: true };
  });
  service.control("GET", "/qr/sessions", (ctx) => ({ count: ctx.state.qr.sessions.size }));
};
