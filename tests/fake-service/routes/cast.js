"use strict";
// The cast library: the user's own characters and the service's built-in ones,
// and new characters, whose portraits are drawn over the next few list reads.
const { pictureUrl } = require("./pictures");
const {
  castMember: character,
  visibleCast,
  drawPortrait,
  publicMember,
} = require("../lib/cast-member");
const { systemCast } = require("../demo/cast");
const { tierOf } = require("../lib/user_record");

// Own characters an account may keep, by membership tier.
const CAST_LIMITS = [2, 2, 5, 20];
const AGES = ["teen", "youth", "adult", "mid", "senior"];
const PORTRAITS = ["anime", "webtoon", "cgi3d", "storybook", "donghua", "comic", "clay"];

const portrait = (style) => pictureUrl(`style-${style}-human.jpg`);

const text = (value, max) => (typeof value === "string" ? value.trim().slice(0, max) : "");

module.exports = (service) => {
  service.seed((state) => {
    state.cast = systemCast();
    // character id -> { readsLeft until its portrait is drawn, fails: a test asked it to fail }
    Object.defineProperty(state, "castDrawing", {
      value: new Map(),
      enumerable: false,
    });
  });

  service.route("GET", "/v1/tobrel/drama/cast", (ctx) => {
    const cast = visibleCast(ctx);
    for (const member of cast) {
      const drawing = ctx.state.castDrawing.get(member.id);
      if (drawing === undefined) continue;
      drawing.readsLeft -= 1;
      if (drawing.readsLeft > 0) continue;
      ctx.state.castDrawing.delete(member.id);
      member.imageStatus = drawing.fails ? "failed" : "done";
      if (!drawing.fails) member.imageUrl = portrait(PORTRAITS[member.id % PORTRAITS.length]);
    }
    const tier = tierOf(ctx.user);
    return ctx.ok({ characters: cast.map(publicMember), limit: CAST_LIMITS[tier], tier });
  });

  service.route("POST", "/v1/tobrel/drama/cast", (ctx) => {
    const body = ctx.json || {};
    const name = text(body.name, 64);
    if (!name) return ctx.fail(40000, "A character needs a name", 400);
    if (body.kind !== "human" && body.kind !== "pet") {
      return ctx.fail(40000, "kind must be human or pet", 400);
    }
    const own = visibleCast(ctx).filter((c) => c.source !== "system" && !c.archived);
    if (own.length >= CAST_LIMITS[tierOf(ctx.user)]) {
      return ctx.fail(40301, "Your cast is full", 403, {
        reason: "cast_limit",
      });
    }
    const photos = Array.isArray(body.referenceImageUrls)
      ? body.referenceImageUrls.filter(
          (url) => typeof url === "string" && url.startsWith("https://"),
        )
      : [];
    const created = character({
      id: ctx.state.newId(),
      userId: ctx.user.id,
      name,
      kind: body.kind,
      source: photos.length > 0 ? "persona" : "prompt",
      description: text(body.description, 600),
      gender: body.kind === "human" ? (body.gender === "male" ? "male" : "female") : undefined,
      age: AGES.includes(body.age) ? body.age : "adult",
      imageStatus: "pending",
      imageUrl: null,
      referenceImageUrls: photos,
    });
    ctx.state.cast.unshift(created);
    drawPortrait(ctx, created);
    return ctx.ok({ character: publicMember(created) });
  });
};
