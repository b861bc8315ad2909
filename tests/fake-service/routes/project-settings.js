"use strict";
// Project settings: AI title suggestions, the title, the tone (fixed once
// frames are being filmed), the video quality tier and the collection.
const { tones, projectOf, notFound, touch, isText } = require("../lib/drama");
const { ownCollection } = require("../lib/collection");
const { priceCatalogue } = require("../lib/prices");
const { storyTexts } = require("../lib/story-texts");
const { LIMITS, shortened } = require("../lib/text-limits");

const toneOpen = ["script_ready", "images_generating", "images_ready"];
const resolutions = Object.fromEntries(
  priceCatalogue().tiers.map((tier) => [tier.businessResolution, tier.provider]),
);
const hookStyles = ["suspense", "contrast", "timejump"];

// Titles built around the project's own, in its language, each within the title's limit: a
// long title is shortened (between words) to leave the pattern room.
function hooksFor(project, round) {
  const sets = storyTexts(project.lang).titleHooks;
  const subject = (project.title || storyTexts(project.lang).untitled)
    .replace(/…$/u, "")
    .replace(/^(the|a|an)\s+/i, "");
  return sets[round % sets.length].map((pattern, i) => {
    const room = LIMITS.projectTitle - [...pattern.replace("{s}", "")].length;
    return {
      style: hookStyles[i],
      text: shortened(pattern.replace("{s}", shortened(subject, room)), LIMITS.projectTitle),
    };
  });
}

module.exports = (service) => {
  service.route("POST", "/v1/tobrel/drama/project/:id/title-hooks", (ctx) => {
    const project = projectOf(ctx);
    if (!project) return notFound(ctx, "Project");
    const regenerate = !!(ctx.json && ctx.json.regenerate);
    if (regenerate || project.hookRound === undefined)
      project.hookRound = (project.hookRound ?? -1) + 1;
    return ctx.ok({ cached: !regenerate, hooks: hooksFor(project, project.hookRound) });
  });

  service.route("POST", "/v1/tobrel/drama/project/:id/title", (ctx) => {
    const project = projectOf(ctx);
    if (!project) return notFound(ctx, "Project");
    const title = ctx.json && ctx.json.title;
    if (!isText(title, 30)) return ctx.fail(40000, "A title has 1 to 30 characters", 400);
    project.title = title.trim();
    touch(project);
    return ctx.ok({ title: project.title });
  });

  service.route("POST", "/v1/tobrel/drama/project/:id/tone", (ctx) => {
    const project = projectOf(ctx);
    if (!project) return notFound(ctx, "Project");
    const tone = ctx.json && ctx.json.tone;
    if (!tones.includes(tone)) return ctx.fail(40000, "Unknown tone", 400);
    if (!toneOpen.includes(project.status)) {
      return ctx.fail(40905, "The tone is locked for this project", 409, { reason: "tone_locked" });
    }
    project.tone = tone;
    touch(project);
    return ctx.ok({ tone });
  });

  service.route("PATCH", "/v1/tobrel/drama/project/:id/video-settings", (ctx) => {
    const project = projectOf(ctx);
    if (!project) return notFound(ctx, "Project");
    const body = ctx.json || {};
    if (body.videoResolution !== undefined && !(body.videoResolution in resolutions)) {
      return ctx.fail(40000, "This quality tier is not offered for dramas", 400);
    }
    if (body.videoProvider !== undefined && body.videoProvider !== "standard") {
      return ctx.fail(40000, "Unknown video provider", 400);
    }
    if (body.videoResolution !== undefined) project.videoResolution = body.videoResolution;
    if (body.videoProvider !== undefined) project.videoProvider = body.videoProvider;
    touch(project);
    return ctx.ok({
      videoProvider: project.videoProvider,
      videoResolution: project.videoResolution,
    });
  });

  service.route("PATCH", "/v1/tobrel/drama/project/:id/collection", (ctx) => {
    const project = projectOf(ctx);
    if (!project) return notFound(ctx, "Project");
    const id = ctx.json ? ctx.json.collectionId : undefined;
    if (id !== null && !Number.isSafeInteger(id)) {
      return ctx.fail(40000, "collectionId must be a collection's id or null", 400);
    }
    if (id !== null && !ownCollection(ctx, id)) return notFound(ctx, "Collection");
    project.collectionId = id;
    touch(project);
    return ctx.ok({ collectionId: id });
  });
};
