"use strict";
// Feedback tickets with screenshots and a reply thread with the support team.
// Status: 0 pending, 1 processing, 2 resolved, 3 closed. Only pending tickets
// may be deleted; a reply to a resolved ticket opens it again.

const TYPES = ["bug", "suggestion", "complaint", "other"];
const text = (value) => (typeof value === "string" ? value.trim() : "");
const urls = (value, limit) =>
  Array.isArray(value)
    ? value.filter((u) => typeof u === "string" && /^https:\/\//.test(u)).slice(0, limit)
    : [];
const ticketView = ({ userId, priority, contact, deviceInfo, ...ticket }) => ticket;
const messageView = ({ feedbackId, ...message }) => message;

function pageAfter(ctx) {
  const lastId = Number(ctx.query.get("lastId") || 0);
  const limit = Math.min(50, Math.max(1, Number(ctx.query.get("limit")) || 30));
  return { lastId, limit };
}

module.exports = (service) => {
  service.seed((state) => {
    state.feedback = [];
    state.feedbackMessages = [];
  });

  const ticketOf = (ctx) =>
    ctx.state.feedback.find((t) => t.id === Number(ctx.params.id) && t.userId === ctx.user.id);

  // Tickets newest first; `lastId` is the last ticket already shown.
  service.route("GET", "/v1/feedback", (ctx) => {
    const { lastId, limit } = pageAfter(ctx);
    const mine = ctx.state.feedback
      .filter((t) => t.userId === ctx.user.id && (!lastId || t.id < lastId))
      .sort((a, b) => b.id - a.id);
    const items = mine.slice(0, limit);
    return ctx.ok({
      items: items.map(ticketView),
      pagination: {
        hasMore: mine.length > limit,
        lastId: items.length ? items[items.length - 1].id : lastId,
      },
    });
  });

  service.route("POST", "/v1/feedback", (ctx) => {
    const body = ctx.json || {};
    const title = text(body.title);
    const description = text(body.description);
    if (!title || title.length > 255) return ctx.fail(40000, "Please enter a title");
    if ([...description].length < 10)
      return ctx.fail(40000, "Description must be at least 10 characters");
    if (!TYPES.includes(body.type)) return ctx.fail(40000, "Unknown feedback type");
    /** @type {import("../lib/records").StoredTicket} */
    const ticket = {
      id: ctx.state.newId(),
      userId: ctx.user.id,
      type: body.type,
      status: 0,
      priority: typeof body.priority === "string" ? body.priority : "medium",
      title,
      description,
      screenshotUrls: urls(body.screenshotUrls, 5),
      contact: text(body.contact),
      deviceInfo: body.deviceInfo || null,
      adminReply: null,
      createdAt: new Date().toISOString(),
    };
    ctx.state.feedback.push(ticket);
    return ctx.ok(ticketView(ticket));
  });

  service.route("DELETE", "/v1/feedback/:id", (ctx) => {
    const ticket = ticketOf(ctx);
    if (!ticket) return ctx.fail(40400, "Feedback not found", 404);
    if (ticket.status !== 0) return ctx.fail(40900, "Only pending feedback can be deleted");
    ctx.state.feedback = ctx.state.feedback.filter((t) => t !== ticket);
    ctx.state.feedbackMessages = ctx.state.feedbackMessages.filter(
      (m) => m.feedbackId !== ticket.id,
    );
    return ctx.ok(null);
  });

  // Messages oldest first; `lastId` is the last message already shown.
  service.route("GET", "/v1/feedback/:id/messages", (ctx) => {
    const ticket = ticketOf(ctx);
    if (!ticket) return ctx.fail(40400, "Feedback not found", 404);
    const { lastId, limit } = pageAfter(ctx);
    const rest = ctx.state.feedbackMessages
      .filter((m) => m.feedbackId === ticket.id && m.id > lastId)
      .sort((a, b) => a.id - b.id);
    const items = rest.slice(0, limit);
    return ctx.ok({
      items: items.map(messageView),
      pagination: {
        hasMore: rest.length > limit,
        lastId: items.length ? items[items.length - 1].id : lastId,
      },
    });
  });

  service.route("POST", "/v1/feedback/:id/messages", (ctx) => {
    const ticket = ticketOf(ctx);
    if (!ticket) return ctx.fail(40400, "Feedback not found", 404);
    if (ticket.status === 3) return ctx.fail(40900, "This feedback is closed");
    const body = ctx.json || {};
    const content = text(body.content);
    const imageUrls = urls(body.imageUrls, 9);
    if (!content && imageUrls.length === 0) return ctx.fail(40000, "Please enter reply content");
    /** @type {import("../lib/records").StoredMessage} */
    const message = {
      id: ctx.state.newId(),
      feedbackId: ticket.id,
      senderType: "user",
      senderName: ctx.user.nickname,
      content,
      imageUrls,
      createdAt: new Date().toISOString(),
    };
    ctx.state.feedbackMessages.push(message);
    if (ticket.status === 2) ticket.status = 1;
    return ctx.ok(messageView(message));
  });
};
