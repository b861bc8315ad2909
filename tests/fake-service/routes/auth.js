"use strict";
// Verification codes, code sign-in and the signed-in user's own record.
// Every code the fake service sends is "123456" unless a test sets another
// through the control port (POST /codes {contact, code}).

const { publicUser } = require("../lib/user_record");

const DEFAULT_CODE = "123456";

function contactKey(body) {
  if (typeof body.email === "string") return `email:${body.email}`;
  if (typeof body.phoneNumber === "string") return `phone:${body.phoneNumber}`;
  if (typeof body.phone === "string") return `phone:${body.phone}`;
  return null;
}

module.exports = (service) => {
  service.seed((state) => {
    state.nextCode = new Map(); // contact key -> code the next send hands out
  });

  const sendCode = (ctx) => {
    const body = ctx.json;
    if (!body || typeof body !== "object") return ctx.fail(40000, "Invalid request", 400);
    const key = contactKey(body);
    if (!key || (body.type !== "login" && body.type !== "bind"))
      return ctx.fail(40000, "Invalid request", 400);
    if (body.type === "bind" && !ctx.user) return ctx.fail(401, "Unauthorized", 401);
    const code = ctx.state.nextCode.get(key) || DEFAULT_CODE;
    ctx.state.codes.set(key, code);
    return ctx.ok({ sent: true, cooldownSeconds: 60 });
  };
  service.route("POST", "/v1/email/send", sendCode, { auth: false });
  service.route("POST", "/v1/sms/send", sendCode, { auth: false });

  service.route(
    "POST",
    "/v1/auth/login",
    (ctx) => {
      const body = ctx.json;
      if (!body || typeof body !== "object" || typeof body.code !== "string") {
        return ctx.fail(40000, "Invalid request", 400);
      }
      const byEmail = body.login_type === "email_login";
      const key = byEmail ? `email:${body.email}` : `phone:${body.phone}`;
      if (ctx.state.codes.get(key) !== body.code)
        return ctx.fail(40002, "The verification code is wrong or has expired");
      ctx.state.codes.delete(key);
      let user = ctx.state.users.find((u) =>
        byEmail ? u.email === body.email : u.phone === body.phone,
      );
      const isNewUser = !user;
      if (!user) {
        user = {
          id: ctx.state.newId(),
          nickname: byEmail ? body.email.split("@")[0] : `User ${body.phone.slice(-4)}`,
          email: byEmail ? body.email : "",
          phone: byEmail ? "" : body.phone,
          avatar: "",
          credits: 100,
          memberLevel: "free",
          appleBound: false,
          registeredAt: new Date().toISOString(),
        };
        ctx.state.users.push(user);
      }
      const accessToken = ctx.state.signIn(user.id);
      return ctx.ok({ user: publicUser(user), isNewUser }, { accessToken });
    },
    { auth: false },
  );

  service.route("GET", "/v1/users/get_user_info", (ctx) => ctx.ok(publicUser(ctx.user)));
  service.route("GET", "/v1/users/check_user_bind", (ctx) =>
    ctx.ok({ email: !!ctx.user.email, phone: !!ctx.user.phone, apple: !!ctx.user.appleBound }),
  );

  // Control: the last code sent to a contact ("email:<address>" or "phone:<digits>").
  service.control("GET", "/codes", (ctx) => ({
    code: ctx.state.codes.get(ctx.query.get("contact")) || null,
  }));
  // Control: the code the next send to a contact hands out.
  service.control("POST", "/codes", (ctx) => {
    ctx.state.nextCode.set(ctx.json.contact, String(ctx.json.code));
    return { ok: true };
  });
};
