"use strict";
// The notification inbox: items by category, newest first, in pages whose
// cursor is the uuid of the last item shown; read marks per item and per
// category, and the unread counts.

const CATEGORIES = ["task", "billing", "system", "announcement", "social", "feedback"];
const DEMO_USER = 1001;
const hoursAgo = (n) => new Date(Date.UTC(2026, 11, 16, 9, 30) - n * 3600000).toISOString();

function demoNotifications() {
  const items = [
    ["task", "Episode 3 is ready", "“Harbor Lights” of The Last Train to Harbor City has been assembled. Watch the final cut or save it.", 2, false],
    ["task", "Storyboard images are being drawn", "Lanterns Over Jade Hill: 14 of 24 images are done. We'll tell you when the rest are ready.", 5, false],
    ["billing", "Refund requested", "Your refund request for the 150-credit pack is being reviewed. It usually takes 3–5 working days.", 48, false],
    ["feedback", "Support replied to your feedback", "We've answered “Subtitles overlap the final shot”. Open Help to read the reply.", 70, true],
    ["social", "Aiko Tanaka joined with your code", "You both received 300 credits. Thanks for spreading the word!", 96, true],
    ["announcement", "New: watercolor and ink styles", "Two new art styles are available for storyboards and cast portraits.", 150, true],
    ["system", "Sign-in from a new device", "Your account was used to sign in on Sorvanta Studio for Windows. If this wasn't you, change your email address.", 200, true],
    ["billing", "Sorvanta Pro renewed", "Your membership was renewed and 1,000 credits were added to your balance.", 410, true],
  ];
  return items.map(([category, title, content, age, isRead], i) => ({
    userId: DEMO_USER,
    uuid: `ntf-${(9100 + i).toString(36)}-${category}`,
    seq: 100 - i,
    category,
    title,
    content,
    isRead,
    createdAt: hoursAgo(age),
  }));
}

const mineOf = (ctx) => ctx.state.notifications.filter((n) => n.userId === ctx.user.id);
const view = ({ userId, seq, ...item }) => item;

module.exports = (service) => {
  service.seed((state, { demo }) => {
    state.notifications = demo ? demoNotifications() : [];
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
    if (category !== undefined && !CATEGORIES.includes(category)) return ctx.fail(40000, "Unknown category");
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
