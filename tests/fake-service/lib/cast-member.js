"use strict";
// A cast library member as the service lists it, with the defaults of a new one.
const { takeFault } = require("./faults");

const READS_TO_DRAW = 2;

/**
 * @param {Partial<import("./records").StoredCastMember> & Pick<import("./records").StoredCastMember, "id" | "name" | "kind">} fields
 * @returns {import("./records").StoredCastMember}
 */
function castMember(fields) {
  return {
    description: "",
    gender: "female",
    age: "adult",
    imageStatus: "done",
    archived: false,
    redrawCount: 0,
    episodeCount: 0,
    projectCount: 0,
    latestCoverUrl: null,
    ...fields,
  };
}

/** The cast the signed-in user sees: the service's own members and theirs. */
function visibleCast(ctx) {
  return ctx.state.cast.filter((c) => c.source === "system" || c.userId === ctx.user.id);
}

/** The signed-in user's own cast member named by the route, or null. */
function ownCastMember(ctx) {
  return (
    ctx.state.cast.find(
      (c) => String(c.id) === ctx.params.id && c.source !== "system" && c.userId === ctx.user.id,
    ) || null
  );
}

/** The portrait is drawn over the next list reads, or fails when a test asked. */
function drawPortrait(ctx, member) {
  ctx.state.castDrawing.set(member.id, {
    readsLeft: READS_TO_DRAW,
    fails: takeFault(ctx.state, "portrait"),
  });
}

/** A member as the service sends it: whose it is goes without saying. */
function publicMember(member) {
  const { userId, ...shown } = member;
  return shown;
}

module.exports = {
  castMember,
  visibleCast,
  ownCastMember,
  drawPortrait,
  publicMember,
  READS_TO_DRAW,
};
