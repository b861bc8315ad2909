"use strict";
// The credits ledger and the payment orders of the signed-in user, newest
// first, in cursor pages: `lastId` is the id of the last entry already shown
// (0 for the first page).

// One page of a user's entries, newest (highest id) first, after `lastId`.
function cursorPage(ctx, entries) {
  const lastId = Number(ctx.query.get("lastId") || 0);
  const limit = Math.min(50, Math.max(1, Number(ctx.query.get("limit")) || 30));
  const mine = entries
    .filter((e) => e.userId === ctx.user.id && (!lastId || e.id < lastId))
    .sort((a, b) => b.id - a.id);
  const items = mine.slice(0, limit).map(({ userId, ...entry }) => entry);
  const pagination = {
    hasMore: mine.length > limit,
    lastId: items.length ? items[items.length - 1].id : lastId,
  };
  return ctx.ok({ items }, { pagination });
}

module.exports = (service) => {
  service.seed((state) => {
    state.pointsHistory = [];
    state.orders = [];
  });
  service.route("GET", "/v1/users/points-history", (ctx) =>
    cursorPage(ctx, ctx.state.pointsHistory),
  );
  service.route("GET", "/v1/payments/my-orders", (ctx) => cursorPage(ctx, ctx.state.orders));
};
