"use strict";
// Outline review: edit the outline, cast the story's characters, confirm. A
// confirmed outline becomes one episode per outlined entry whose scripts are
// written over the next few detail reads.
const { schedule } = require("../lib/progress");
const { visibleCast } = require("../lib/cast-member");
const { charge } = require("../lib/balance");
const { scriptsPrice } = require("../lib/prices");
const { quotedPrice } = require("../lib/quotes");
const { scriptEpisode, finishScript } = require("../lib/episode-writing");
const {
  projectOf,
  characterOf,
  notFound,
  touch,
  ledgerItem,
  notEnoughCredits,
  isText,
} = require("../lib/drama");

const MAX_EPISODES = 30;

function outlineList(project) {
  const outline = project.outline;
  if (Array.isArray(outline)) return outline;
  return outline && Array.isArray(outline.episodes) ? outline.episodes : [];
}

function checkedOutline(episodes) {
  if (!Array.isArray(episodes) || episodes.length < 1 || episodes.length > MAX_EPISODES)
    return null;
  const out = [];
  for (const [index, entry] of episodes.entries()) {
    if (!entry || !isText(entry.title, 100) || typeof entry.synopsis !== "string") return null;
    if ([...entry.synopsis].length > 4000) return null;
    out.push({ episodeNo: index + 1, title: entry.title.trim(), synopsis: entry.synopsis.trim() });
  }
  return out;
}

module.exports = (service) => {
  service.route("PATCH", "/v1/tobrel/drama/project/:id/outline", (ctx) => {
    const project = projectOf(ctx);
    if (!project) return notFound(ctx, "Project");
    if (project.status !== "outline_ready") {
      return ctx.fail(40901, "The outline can no longer be changed", 409, {
        reason: "outline_locked",
      });
    }
    const outline = checkedOutline(ctx.json && ctx.json.episodes);
    if (!outline)
      return ctx.fail(
        40000,
        "Each episode needs a title (at most 100 characters) and a synopsis",
        400,
      );
    project.outline = outline;
    project.episodeCount = outline.length;
    touch(project);
    return ctx.ok({ outline });
  });

  service.route("POST", "/v1/tobrel/drama/character/:id/assign", (ctx) => {
    const character = characterOf(ctx);
    if (!character) return notFound(ctx, "Character");
    const castId = ctx.json ? ctx.json.castCharacterId : undefined;
    if (castId === null) {
      character.castCharacterId = null;
      return ctx.ok({ castCharacterId: null });
    }
    if (!Number.isSafeInteger(castId) || castId < 1) {
      return ctx.fail(40000, "castCharacterId must be a cast character's id or null", 400);
    }
    const taken = ctx.state.characters.some(
      (c) =>
        c.projectId === character.projectId &&
        c.id !== character.id &&
        c.castCharacterId === castId,
    );
    if (taken) return ctx.fail(40902, "That cast member already plays another role", 409);
    const cast = visibleCast(ctx).find((c) => c.id === castId);
    if (!cast) return notFound(ctx, "Cast character");
    character.castCharacterId = castId;
    if (cast.imageUrl) {
      character.imageUrl = cast.imageUrl;
      character.imageStatus = "done";
    }
    return ctx.ok({ castCharacterId: castId });
  });

  service.route("POST", "/v1/tobrel/drama/project/:id/confirm", (ctx) => {
    const project = projectOf(ctx);
    if (!project) return notFound(ctx, "Project");
    if (project.status !== "outline_ready") {
      return ctx.fail(40903, "This outline was already confirmed", 409, {
        reason: "invalid_state",
      });
    }
    const outline = outlineList(project);
    if (outline.length === 0) return ctx.fail(40000, "The outline has no episodes", 400);
    const body = ctx.json || {};
    if (body.userEnding !== undefined && !isText(body.userEnding, 200)) {
      return ctx.fail(40000, "userEnding must be 1 to 200 characters", 400);
    }
    // The price the review showed for these episodes.
    const quote = scriptsPrice(project, outline.length);
    const price = quotedPrice(ctx.state, ctx.user.id, quote.key, quote.price);
    if (!charge(ctx.state, ctx.user, price, ledgerItem(project, "scripts"))) {
      return notEnoughCredits(ctx);
    }
    for (const key of ["videoAudio", "videoDuration", "videoProvider", "videoResolution"]) {
      if (body[key] !== undefined && body[key] !== null) project[key] = body[key];
    }
    if (body.userEnding !== undefined) project.userEnding = body.userEnding.trim();
    project.status = "script_generating";
    touch(project);
    const episodes = outline.map((entry) => scriptEpisode(ctx.state, project, entry));
    ctx.state.episodes.push(...episodes);
    schedule(ctx.state, project.id, [
      ...episodes.map((episode, index) => ({
        afterReads: index === 0 ? 2 : 1,
        apply: (state, p) => finishScript(state, p, episode),
      })),
      {
        afterReads: 1,
        apply: (_state, p) => {
          p.status = "script_ready";
        },
      },
    ]);
    return ctx.ok({ status: project.status });
  });
};
