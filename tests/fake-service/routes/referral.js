"use strict";
// Referral codes: each user may generate one code; a new account may redeem a
// friend's code once within 72 hours of registering, which credits both, each
// with its ledger row of the same amount.
const { credit } = require("../lib/balance");

const REWARD = 300;
const WINDOW_HOURS = 72;
// New accounts (made by a sign-in) carry `registeredAt`; the seeded ones are old.
function eligibility(state, user) {
  if (state.redeemedBy.has(user.id) || !user.registeredAt) return { canUse: false };
  const left = WINDOW_HOURS - (Date.now() - Date.parse(user.registeredAt)) / 3600000;
  return left > 0 ? { canUse: true, hoursRemaining: Math.floor(left) } : { canUse: false };
}

module.exports = (service) => {
  service.seed((state) => {
    state.referralCodes = new Map(); // user id -> code
    state.referralRecords = [];
    state.redeemedBy = new Set();
  });

  service.route("GET", "/v1/users/referral/my-code", (ctx) => {
    const code = ctx.state.referralCodes.get(ctx.user.id);
    return code ? ctx.ok({ code }) : ctx.fail(40401, "No referral code yet", 404);
  });

  service.route("POST", "/v1/users/referral/generate-code", (ctx) => {
    let code = ctx.state.referralCodes.get(ctx.user.id);
    if (!code) {
      const letters =
        (ctx.user.nickname || "SV")
          .replace(/[^A-Za-z]/g, "")
          .slice(0, 4)
          .toUpperCase() || "SV";
      code = `${letters}${ctx.state.newId()}`;
      ctx.state.referralCodes.set(ctx.user.id, code);
    }
    return ctx.ok({ code });
  });

  service.route("GET", "/v1/users/referral/stats", (ctx) => {
    const records = ctx.state.referralRecords.filter((r) => r.referrerId === ctx.user.id);
    return ctx.ok({
      totalReferrals: records.length,
      totalRewardsEarned: records.reduce((n, r) => n + r.referrerReward + r.conversionReward, 0),
      rules: { rewardAmount: REWARD },
    });
  });

  service.route("GET", "/v1/users/referral/records", (ctx) => {
    const lastId = Number(ctx.query.get("lastId") || 0);
    const limit = Math.min(50, Math.max(1, Number(ctx.query.get("limit")) || 30));
    const mine = ctx.state.referralRecords
      .filter((r) => r.referrerId === ctx.user.id && (!lastId || r.id < lastId))
      .sort((a, b) => b.id - a.id);
    const list = mine.slice(0, limit).map(({ referrerId, ...record }) => record);
    return ctx.ok({ list, hasMore: mine.length > limit });
  });

  service.route("GET", "/v1/users/referral/can-use", (ctx) =>
    ctx.ok(eligibility(ctx.state, ctx.user)),
  );

  service.route("POST", "/v1/users/referral/use-code", (ctx) => {
    const code =
      typeof (ctx.json || {}).code === "string" ? ctx.json.code.trim().toUpperCase() : "";
    if (!code) return ctx.fail(40000, "Please enter referral code");
    const owner = [...ctx.state.referralCodes].find(([, c]) => c === code);
    if (!owner) return ctx.fail(40402, "This referral code does not exist");
    if (owner[0] === ctx.user.id) return ctx.fail(40003, "You cannot use your own referral code");
    if (ctx.state.redeemedBy.has(ctx.user.id))
      return ctx.fail(40901, "You have already claimed a welcome bonus");
    if (!eligibility(ctx.state, ctx.user).canUse)
      return ctx.fail(40301, "The welcome bonus is only for new accounts within 72 hours");
    ctx.state.redeemedBy.add(ctx.user.id);
    const lang = ctx.headers["x-custom-lang"];
    credit(ctx.state, ctx.user, REWARD, { kind: "welcome", subject: code, lang });
    const referrer = ctx.state.userById(owner[0]);
    if (referrer)
      credit(ctx.state, referrer, REWARD, { kind: "invite", subject: ctx.user.nickname });
    ctx.state.referralRecords.push({
      id: ctx.state.newId(),
      referrerId: owner[0],
      refereeNickname: ctx.user.nickname,
      referrerReward: REWARD,
      conversionStatus: 0,
      conversionReward: 0,
      createdAt: new Date().toISOString(),
    });
    return ctx.ok({ amount: REWARD });
  });
};
