"use strict";
// The signed-in user's own profile: nickname and gender, e-mail and phone
// changes confirmed by a "bind" code sent to the new contact, and account
// deletion, which is scheduled seven days ahead and can be cancelled until then.

const DELETION_DAYS = 7;
const EMAIL = /^[^\s@]+@[^\s@]+\.[^\s@]+$/;
const PHONE = /^1[3-9]\d{9}$/;

const text = (value) => (typeof value === "string" ? value.trim() : "");

module.exports = (service) => {
  service.route("POST", "/v1/users/update_profile", (ctx) => {
    const body = ctx.json || {};
    const nickname = text(body.nick_name);
    if (!nickname || [...nickname].length > 64)
      return ctx.fail(40000, "Enter a nickname of 1 to 64 characters");
    if (![0, 1, 2].includes(body.gender)) return ctx.fail(40000, "Invalid gender");
    ctx.user.nickname = nickname;
    ctx.user.gender = body.gender;
    return ctx.ok(null);
  });

  // A change is confirmed by the last "bind" code sent to the new contact.
  const changeContact = (field, pattern, keyOf) => (ctx) => {
    const body = ctx.json || {};
    const value = text(body[field === "email" ? "email" : "phoneNumber"]);
    if (!pattern.test(value)) return ctx.fail(40000, `Invalid ${field}`);
    const key = keyOf(value);
    if (ctx.state.codes.get(key) !== text(body.code)) {
      return ctx.fail(40002, "The verification code is wrong or has expired");
    }
    const taken = ctx.state.users.some(
      (u) => u !== ctx.user && (u[field] || "").toLowerCase() === value.toLowerCase(),
    );
    if (taken)
      return ctx.fail(
        40901,
        `This ${field === "email" ? "email address" : "phone number"} is already used by another account`,
      );
    ctx.state.codes.delete(key);
    ctx.user[field] = value;
    return ctx.ok(null);
  };
  service.route(
    "POST",
    "/v1/users/change_email",
    changeContact("email", EMAIL, (v) => `email:${v}`),
  );
  service.route(
    "POST",
    "/v1/users/change_phone",
    changeContact("phone", PHONE, (v) => `phone:${v}`),
  );

  service.route("POST", "/v1/users/app_account/close", (ctx) => {
    if (!ctx.user.willDeleteAt) {
      ctx.user.willDeleteAt = new Date(Date.now() + DELETION_DAYS * 86400000).toISOString();
    }
    return ctx.ok({ status: "pending_deletion", willDeleteAt: ctx.user.willDeleteAt });
  });
  service.route("POST", "/v1/users/app_account/cancel_close", (ctx) => {
    if (!ctx.user.willDeleteAt) return ctx.fail(40900, "No deletion is scheduled");
    ctx.user.willDeleteAt = null;
    return ctx.ok({ status: "normal" });
  });
};
