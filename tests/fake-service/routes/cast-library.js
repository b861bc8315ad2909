"use strict";
// Editing the cast library: renames, deletes, portrait redraws and restyles, whose pictures
// are drawn over the next few reads of the character's styles.
const { pictureUrl } = require("./pictures");
const {
  visibleCast,
  ownCastMember: ownCharacter,
  drawPortrait,
  publicMember,
  READS_TO_DRAW,
} = require("../lib/cast-member");
const { ownProjects } = require("../lib/drama");
const { tierOf } = require("../lib/user_record");
const { takeFault } = require("../lib/faults");
const { charge, refund } = require("../lib/balance");
const { priceCatalogue } = require("../lib/prices");

const FREE_REDRAWS = 2;
const PRO_TIER = 3;

const portraitOf = (c) =>
  c.imageUrl || pictureUrl(`style-anime-${c.kind === "pet" ? "pet" : "human"}.jpg`);

const notFound = (ctx) => ctx.fail(40401, "Character not found", 404);

/** The characters of the signed-in user's dramas. */
function ownCharacters(ctx) {
  const mine = new Set(ownProjects(ctx).map((p) => p.id));
  return ctx.state.characters.filter((c) => mine.has(c.projectId));
}

module.exports = (service) => {
  service.seed((state) => {
    // character id -> [{ id, styleToken, imageStatus, imageUrl, readsLeft, price, fails }]
    Object.defineProperty(state, "castStyles", {
      value: new Map(),
      enumerable: false,
    });
  });

  service.route("PUT", "/v1/tobrel/drama/cast/:id", (ctx) => {
    const character = ownCharacter(ctx);
    if (!character) return notFound(ctx);
    const name = typeof ctx.json?.name === "string" ? ctx.json.name.trim().slice(0, 64) : "";
    if (!name) return ctx.fail(40000, "A character needs a name", 400);
    character.name = name;
    return ctx.ok({ character: publicMember(character) });
  });

  service.route("DELETE", "/v1/tobrel/drama/cast/:id", (ctx) => {
    const character = ownCharacter(ctx);
    if (!character) return notFound(ctx);
    ctx.state.cast = ctx.state.cast.filter((c) => c !== character);
    ctx.state.castStyles.delete(character.id);
    return ctx.ok({});
  });

  service.route("POST", "/v1/tobrel/drama/cast/:id/redraw", (ctx) => {
    const character = ownCharacter(ctx);
    if (!character) return notFound(ctx);
    if (tierOf(ctx.user) < PRO_TIER && (character.redrawCount || 0) >= FREE_REDRAWS) {
      return ctx.fail(40302, "Free redraws used up", 403, {
        reason: "redraw_limit",
      });
    }
    character.redrawCount = (character.redrawCount || 0) + 1;
    character.imageStatus = "pending";
    drawPortrait(ctx, character);
    return ctx.ok({ character: publicMember(character) });
  });

  service.route("GET", "/v1/tobrel/drama/cast/:id/styles", (ctx) => {
    const character = ownCharacter(ctx);
    if (!character) return notFound(ctx);
    const styles = ctx.state.castStyles.get(character.id) || [];
    for (const style of styles) {
      if (style.imageStatus !== "pending") continue;
      style.readsLeft -= 1;
      if (style.readsLeft > 0) continue;
      if (style.fails) {
        style.imageStatus = "failed";
        refund(ctx.state, ctx.user, style.price, style.ledger);
        continue;
      }
      style.imageStatus = "done";
      style.imageUrl = pictureUrl(`style-${style.styleToken}-human.jpg`);
    }
    return ctx.ok({
      styles: styles.map(({ id, styleToken, imageStatus, imageUrl }) => ({
        id,
        styleToken,
        imageStatus,
        imageUrl,
      })),
    });
  });

  service.route("POST", "/v1/tobrel/drama/cast/:id/restyle", (ctx) => {
    const character = ownCharacter(ctx);
    if (!character) return notFound(ctx);
    const token = typeof ctx.json?.styleToken === "string" ? ctx.json.styleToken : "";
    if (!/^[a-z0-9]{1,24}$/.test(token)) return ctx.fail(40000, "Unknown art style", 400);
    if (tierOf(ctx.user) < PRO_TIER) {
      return ctx.fail(40303, "Restyling is a Pro feature", 403, { reason: "pro_only" });
    }
    const price = priceCatalogue().actions.restyle.memberCredits;
    const ledger = { kind: "restyle", subject: character.name, lang: ctx.headers["x-custom-lang"] };
    if (!charge(ctx.state, ctx.user, price, ledger)) {
      return ctx.fail(40201, "Not enough credits", 402, { reason: "insufficient_credits" });
    }
    const styles = ctx.state.castStyles.get(character.id) || [];
    const others = styles.filter((style) => style.styleToken !== token);
    others.push({
      id: ctx.state.newId(),
      styleToken: token,
      imageStatus: "pending",
      imageUrl: null,
      readsLeft: READS_TO_DRAW,
      price,
      ledger,
      fails: takeFault(ctx.state, "style"),
    });
    ctx.state.castStyles.set(character.id, others);
    return ctx.ok({});
  });
  service.route("GET", "/v1/tobrel/drama/cast/generated", (ctx) => {
    const promoted = new Set(
      visibleCast(ctx)
        .map((c) => c.promotedFrom)
        .filter(Boolean),
    );
    const characters = ownCharacters(ctx)
      .filter((c) => c.imageStatus === "done" && !promoted.has(c.id))
      .map((c) => ({
        id: c.id,
        name: c.name,
        age: c.age,
        description: c.description,
        kind: "human",
        imageUrl: portraitOf(c),
      }));
    return ctx.ok({ characters });
  });

  service.route("POST", "/v1/tobrel/drama/cast/promote", (ctx) => {
    const from = ownCharacters(ctx).find((c) => c.id === ctx.json?.characterId);
    if (!from) return ctx.fail(40401, "Character not found", 404);
    const character = {
      id: ctx.state.newId(),
      userId: ctx.user.id,
      name: from.name,
      kind: "human",
      source: "promoted",
      promotedFrom: from.id,
      description: from.description || "",
      gender: from.gender === "male" ? "male" : "female",
      age: from.age || "adult",
      imageStatus: "done",
      imageUrl: portraitOf(from),
      archived: false,
      redrawCount: 0,
      episodeCount: 0,
      projectCount: 0,
      latestCoverUrl: null,
    };
    ctx.state.cast.unshift(character);
    return ctx.ok({ character: publicMember(character) });
  });

  service.route("GET", "/v1/tobrel/drama/cast/:id/appearances", (ctx) => {
    const character = ownCharacter(ctx);
    if (!character) return notFound(ctx);
    const projects = ownProjects(ctx).slice(0, character.projectCount || 0);
    const ids = new Set(projects.map((p) => p.id));
    const episodes = ctx.state.episodes
      .filter((e) => ids.has(e.projectId))
      .map((e) => ({
        id: e.id,
        projectId: e.projectId,
        episodeNo: e.episodeNo,
        title: e.title,
        status: e.status,
      }));
    return ctx.ok({
      series: { episodeCount: episodes.length, projectCount: projects.length },
      projects: projects.map((p) => ({
        id: p.id,
        title: p.title,
        seriesTitle: p.title,
        coverUrl: p.coverUrl || null,
        episodeCount: episodes.filter((e) => e.projectId === p.id).length,
        artStyle: p.artStyle,
      })),
      episodes,
    });
  });
};
