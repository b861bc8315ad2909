"use strict";
// The credits ledger and the payment orders of the signed-in user, newest
// first, in cursor pages: `lastId` is the id of the last entry already shown
// (0 for the first page). A ledger row is named in the language it was made in
// (its project's or its request's), else in the reader's.
const { ledgerNote, orderStatusText } = require("../lib/ledger-texts");
const { balanceOf } = require("../lib/balance");

function pointsRow({ kind, subject, lang, ...row }, readerLang) {
  return kind ? { ...row, note: ledgerNote(kind, subject, lang || readerLang) } : row;
}

const orderRow = (order, readerLang) => ({
  ...order,
  status: orderStatusText(order.status, readerLang),
});

// One page of a user's entries, newest (highest id) first, after `lastId`.
function cursorPage(ctx, entries, shown) {
  const lastId = Number(ctx.query.get("lastId") || 0);
  const limit = Math.min(50, Math.max(1, Number(ctx.query.get("limit")) || 30));
  const mine = entries
    .filter((e) => e.userId === ctx.user.id && (!lastId || e.id < lastId))
    .sort((a, b) => b.id - a.id);
  const lang = ctx.headers["x-custom-lang"];
  const items = mine.slice(0, limit).map(({ userId, ...entry }) => shown(entry, lang));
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
    cursorPage(ctx, ctx.state.pointsHistory, pointsRow),
  );
  // For tests: a user's points (default the demo user), to follow each charge.
  service.control("GET", "/balance", (ctx) => {
    const user = ctx.state.userById(Number(ctx.query.get("userId") || 1001));
    return user ? { balance: balanceOf(user) } : { status: 404, json: { error: "no such user" } };
  });
  service.route("GET", "/v1/payments/my-orders", (ctx) =>
    cursorPage(ctx, ctx.state.orders, orderRow),
  );
};
