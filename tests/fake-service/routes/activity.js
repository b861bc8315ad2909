"use strict";
// The credits ledger and the payment orders of the signed-in user, newest
// first, in cursor pages: `lastId` is the id of the last entry already shown
// (0 for the first page).

const DEMO_USER = 1001;
const hoursAgo = (n) => new Date(Date.UTC(2026, 11, 16, 9, 30) - n * 3600000).toISOString();

function demoPoints() {
  const entries = [
    [1, 1, 1000, "Sorvanta Pro monthly credits", 410],
    [2, 2, 120, "Outline: The Last Train to Harbor City", 400],
    [3, 2, 360, "Storyboard images: The Last Train to Harbor City, episodes 1–3", 380],
    [4, 2, 540, "Shot videos: The Last Train to Harbor City, episode 1", 350],
    [5, 1, 500, "Credit pack: 500 credits", 300],
    [6, 1, 300, "Invite reward: Jonas Weber joined", 240],
    [7, 2, 40, "Scripts: Rain Check", 170],
    [8, 2, 90, "Quick clip: neon rain street", 120],
    [9, 1, 300, "Invite reward: Aiko Tanaka joined", 96],
    [10, 2, 160, "Storyboard images: Lanterns Over Jade Hill", 30],
    [11, 2, 10, "Portrait: Lan Yue", 6],
  ];
  return entries.map(([n, action, amount, note, age]) => ({
    userId: DEMO_USER,
    id: 8100 + n,
    createdAt: hoursAgo(age),
    action,
    amount,
    note,
  }));
}

function demoOrders() {
  return [
    { id: 6201, productId: "vip3", currency: "USD", amount: 19.99, status: "success", paidAt: hoursAgo(410), createdAt: hoursAgo(410.2) },
    { id: 6202, productId: "points_500", currency: "USD", amount: 4.99, status: "success", paidAt: hoursAgo(300), createdAt: hoursAgo(300.1) },
    { id: 6203, productId: "points_150", currency: "USD", amount: 1.99, status: "Pending Refund", paidAt: hoursAgo(48), createdAt: hoursAgo(48.1) },
  ].map((order) => ({ userId: DEMO_USER, description: "", ...order }));
}

// One page of a user's entries, newest (highest id) first, after `lastId`.
function cursorPage(ctx, entries) {
  const lastId = Number(ctx.query.get("lastId") || 0);
  const limit = Math.min(50, Math.max(1, Number(ctx.query.get("limit")) || 30));
  const mine = entries
    .filter((e) => e.userId === ctx.user.id && (!lastId || e.id < lastId))
    .sort((a, b) => b.id - a.id);
  const items = mine.slice(0, limit).map(({ userId, ...entry }) => entry);
  const pagination = { hasMore: mine.length > limit, lastId: items.length ? items[items.length - 1].id : lastId };
  return ctx.ok({ items }, { pagination });
}

module.exports = (service) => {
  service.seed((state, { demo }) => {
    state.pointsHistory = demo ? demoPoints() : [];
    state.orders = demo ? demoOrders() : [];
  });
  service.route("GET", "/v1/users/points-history", (ctx) => cursorPage(ctx, ctx.state.pointsHistory));
  service.route("GET", "/v1/payments/my-orders", (ctx) => cursorPage(ctx, ctx.state.orders));
};
