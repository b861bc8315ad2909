"use strict";
// The cast library: the user's own characters and the service's built-in ones,
// and new characters, whose portraits are drawn over the next few list reads.
const { pictureUrl } = require("./pictures");
const { castMember: character } = require("../lib/cast-member");
const { systemCast } = require("../demo/cast");

const CAST_LIMIT = 20;
const READS_TO_DRAW = 2;
const AGES = ["teen", "youth", "adult", "mid", "senior"];
const PORTRAITS = ["anime", "webtoon", "cgi3d", "storybook", "donghua", "comic", "clay"];

const portrait = (style) => pictureUrl(`style-${style}-human.jpg`);

const text = (value, max) => (typeof value === "string" ? value.trim().slice(0, max) : "");

module.exports = (service) => {
  service.seed((state) => {
    state.cast = systemCast();
    // character id -> list reads left until its portrait is drawn
    Object.defineProperty(state, "castDrawing", {
      value: new Map(),
      enumerable: false,
    });
  });

  service.route("GET", "/v1/tobrel/drama/cast", (ctx) => {
    for (const member of ctx.state.cast) {
      const left = ctx.state.castDrawing.get(member.id);
      if (left === undefined) continue;
      if (left > 1) {
        ctx.state.castDrawing.set(member.id, left - 1);
        continue;
      }
      ctx.state.castDrawing.delete(member.id);
      member.imageStatus = "done";
      member.imageUrl = portrait(PORTRAITS[member.id % PORTRAITS.length]);
    }
    return ctx.ok({ characters: ctx.state.cast, limit: CAST_LIMIT, tier: 3 });
  });

  service.route("POST", "/v1/tobrel/drama/cast", (ctx) => {
    const body = ctx.json || {};
    const name = text(body.name, 64);
    if (!name) return ctx.fail(40000, "A character needs a name", 400);
    if (body.kind !== "human" && body.kind !== "pet") {
      return ctx.fail(40000, "kind must be human or pet", 400);
    }
    const own = ctx.state.cast.filter((c) => c.source !== "system" && !c.archived);
    if (own.length >= CAST_LIMIT) {
      return ctx.fail(40301, "Your cast is full", 200, {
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
    ctx.state.castDrawing.set(created.id, READS_TO_DRAW);
    return ctx.ok({ character: created });
  });
};
