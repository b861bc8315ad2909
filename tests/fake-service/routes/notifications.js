"use strict";
// The notification inbox: items by category, newest first, in pages whose
// cursor is the uuid of the last item shown; read marks per item and per
// category, and the unread counts.

const CATEGORIES = ["task", "billing", "system", "announcement", "social", "feedback"];
const DEMO_USER = 1001;
const mineOf = (ctx) => ctx.state.notifications.filter((n) => n.userId === ctx.user.id);
const view = ({ userId, seq, ...item }) => item;

module.exports = (service) => {
  service.seed((state) => {
    state.notifications = [];
    state.notificationSeq = 1000;
  });

  service.route("GET", "/v1/notifications/inbox", (ctx) => {
    const category = ctx.query.get("category");
    const limit = Math.min(50, Math.max(1, Number(ctx.query.get("limit")) || 30));
    const unreadOnly = ctx.query.get("unreadOnly") === "1";
    let list = mineOf(ctx)
      .filter((n) => (!category || n.category === category) && (!unreadOnly || !n.isRead))
      .sort((a, b) => b.seq - a.seq);
    const cursor = ctx.query.get("cursor");
    if (cursor) {
      const at = list.findIndex((n) => n.uuid === cursor);
      list = at < 0 ? [] : list.slice(at + 1);
    }
    const items = list.slice(0, limit);
    const hasMore = list.length > limit;
    return ctx.ok({
      items: items.map(view),
      pagination: { cursor: hasMore ? items[items.length - 1].uuid : null, hasMore },
    });
  });

  service.route("GET", "/v1/notifications/unread-counts", (ctx) => {
    const counts = { total: 0 };
    for (const category of CATEGORIES) counts[category] = 0;
    for (const n of mineOf(ctx)) {
      if (n.isRead) continue;
      counts.total += 1;
      counts[n.category] = (counts[n.category] || 0) + 1;
    }
    return ctx.ok(counts);
  });

  service.route("PATCH", "/v1/notifications/:uuid/read", (ctx) => {
    const item = mineOf(ctx).find((n) => n.uuid === ctx.params.uuid);
    if (!item) return ctx.fail(40400, "Notification not found", 404);
    item.isRead = true;
    return ctx.ok(null);
  });

  service.route("POST", "/v1/notifications/read-all", (ctx) => {
    const category = ctx.json && ctx.json.category;
    if (category !== undefined && !CATEGORIES.includes(category))
      return ctx.fail(40000, "Unknown category");
    let updated = 0;
    for (const n of mineOf(ctx)) {
      if (!n.isRead && (!category || n.category === category)) {
        n.isRead = true;
        updated += 1;
      }
    }
    return ctx.ok({ updated });
  });

  // Control: deliver a notification to a user (default the demo user).
  service.control("POST", "/notifications", (ctx) => {
    const body = ctx.json || {};
    const item = {
      userId: body.userId || DEMO_USER,
      uuid: `ntf-${ctx.state.newId().toString(36)}`,
      seq: ++ctx.state.notificationSeq,
      category: CATEGORIES.includes(body.category) ? body.category : "system",
      title: String(body.title || "Notification"),
      content: String(body.content || ""),
      isRead: false,
      createdAt: new Date().toISOString(),
    };
    ctx.state.notifications.push(item);
    return view(item);
  });
};
