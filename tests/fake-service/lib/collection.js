"use strict";
// Collections belong to the account that made them.

/** The signed-in user's collection with that id, or null. */
function ownCollection(ctx, id) {
  return ctx.state.collections.find((c) => c.id === id && c.userId === ctx.user.id) || null;
}

module.exports = { ownCollection };
