"use strict";
// Sign in with Apple through the browser, brokered by the service: start,
// polls answered from a scripted status sequence per web sign-in, then the
// credential's use for a sign-in (POST /v1/auth/login, login_type
// "apple_login") or for binding (POST /v1/users/bind_apple).
//
// Control: POST /apple/next {statuses?, expiresIn?, credential?} shapes the
// next web sign-in that starts (default: one "pending", then "complete").

const { publicUser } = require("../lib/user_record");
const crypto = require("node:crypto");

const AUTHORIZE = "https://appleid.apple.com/auth/authorize";
const LOGIN_PATH = "/v1/auth/login";

const token = (bytes) => crypto.randomBytes(bytes).toString("base64url");

function defaultPlan() {
  return { statuses: ["pending", "complete"], expiresIn: 120, credential: {} };
}

module.exports = (service) => {
  service.seed((state) => {
    state.apple = {
      webSignIns: new Map(), // sessionId -> {pollToken, statuses, polls, credential}
      credentials: new Map(), // authorizationCode -> credential, until used once
      nextPlan: defaultPlan(),
    };
  });

  service.route(
    "POST",
    "/v1/auth/apple/desktop/start",
    (ctx) => {
      const plan = ctx.state.apple.nextPlan;
      ctx.state.apple.nextPlan = defaultPlan();
      const sessionId = token(24);
      const pollToken = token(24);
      const appleId = `001234.${token(12)}.0420`;
      const credential = {
        apple_id: appleId,
        authorizationCode: `c${token(30)}`,
        email: `${appleId.slice(7, 15).toLowerCase()}@privaterelay.appleid.test`,
        identityToken: `eyJ${token(60)}`,
        name: "Avery Lin",
        nonce: token(16),
        ...plan.credential,
      };
      ctx.state.apple.webSignIns.set(sessionId, {
        pollToken,
        statuses: plan.statuses,
        polls: 0,
        credential,
      });
      const query = new URLSearchParams({
        client_id: "com.sorvanta.test.web",
        state: sessionId,
        response_mode: "form_post",
      });
      return {
        status: 200,
        json: {
          authorizationUrl: `${AUTHORIZE}?${query}`,
          expiresIn: plan.expiresIn,
          pollToken,
          sessionId,
        },
      };
    },
    { auth: false },
  );

  service.route(
    "POST",
    "/v1/auth/apple/desktop/poll",
    (ctx) => {
      const body = ctx.json || {};
      const signIn = ctx.state.apple.webSignIns.get(body.sessionId);
      if (!signIn || signIn.pollToken !== body.pollToken) {
        return { status: 404, json: { error: 40401, message: "Unknown web sign-in" } };
      }
      const statuses = signIn.statuses;
      const status = statuses[Math.min(signIn.polls, statuses.length - 1)];
      signIn.polls += 1;
      if (status !== "complete") return { status: 200, json: { status } };
      ctx.state.apple.webSignIns.delete(body.sessionId);
      ctx.state.apple.credentials.set(signIn.credential.authorizationCode, signIn.credential);
      return { status: 200, json: { status, credential: signIn.credential } };
    },
    { auth: false },
  );

  // Takes the credential of a finished web sign-in, once.
  const redeem = (ctx) => {
    const body = ctx.json || {};
    const credential = ctx.state.apple.credentials.get(body.authorizationCode);
    if (
      !credential ||
      credential.identityToken !== body.identityToken ||
      credential.apple_id !== body.apple_id
    ) {
      return null;
    }
    ctx.state.apple.credentials.delete(body.authorizationCode);
    return credential;
  };

  const appleLogin = (ctx) => {
    const body = ctx.json;
    if (!body || body.login_type !== "apple_login") {
      // Every other sign-in belongs to the route registered after this one.
      const next = service.routes.find(
        (r) =>
          r.handler !== appleLogin &&
          r.method === "POST" &&
          r.host === "api.sorvanta.test" &&
          r.match(LOGIN_PATH),
      );
      return next ? next.handler(ctx) : ctx.fail(40000, "Invalid request", 400);
    }
    const credential = redeem(ctx);
    if (!credential) return ctx.fail(40003, "The Apple credential is invalid or was already used");
    let user = ctx.state.users.find((u) => u.appleId === credential.apple_id);
    const isNewUser = !user;
    if (!user) {
      user = {
        id: ctx.state.newId(),
        nickname: credential.name || "Apple user",
        email: credential.email || "",
        phone: "",
        avatar: "",
        credits: 100,
        memberLevel: "free",
        appleBound: true,
        registeredAt: new Date().toISOString(),
        appleId: credential.apple_id,
      };
      ctx.state.users.push(user);
    }
    const accessToken = ctx.state.signIn(user.id);
    return ctx.ok({ user: publicUser(user), isNewUser }, { accessToken });
  };
  service.route("POST", LOGIN_PATH, appleLogin, { auth: false });

  service.route("POST", "/v1/users/bind_apple", (ctx) => {
    const body = ctx.json || {};
    if (body.bind_type !== 0) return ctx.fail(40000, "Invalid request", 400);
    const credential = redeem(ctx);
    if (!credential) return ctx.fail(40003, "The Apple credential is invalid or was already used");
    const owner = ctx.state.users.find((u) => u.appleId === credential.apple_id);
    // status 0: the Apple account is bound to another user already.
    if (owner && owner.id !== ctx.user.id) return ctx.ok({ apple: false, status: 0 });
    ctx.user.appleBound = true;
    ctx.user.appleId = credential.apple_id;
    return ctx.ok({ apple: true, status: 1 });
  });

  service.control("POST", "/apple/next", (ctx) => {
    const wanted = ctx.json || {};
    const plan = defaultPlan();
    if (Array.isArray(wanted.statuses) && wanted.statuses.length > 0)
      plan.statuses = wanted.statuses.map(String);
    if (wanted.expiresIn !== undefined) plan.expiresIn = wanted.expiresIn;
    if (wanted.credential && typeof wanted.credential === "object")
      plan.credential = wanted.credential;
    ctx.state.apple.nextPlan = plan;
    return { ok: true };
  });
};
