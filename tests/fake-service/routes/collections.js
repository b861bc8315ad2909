"use strict";
// Collections that group projects: the list, one collection with its projects,
// creating, renaming (with the style note and other defaults) and deleting.

const { ownCollection } = require("../lib/collection");
const { publicProject } = require("../lib/drama");

const now = () => new Date().toISOString();

/** @returns {import("../lib/records").Collection} */
function publicCollection(state, collection) {
  const projects = state.projects.filter((p) => p.collectionId === collection.id);
  const { userId, ...shown } = collection;
  return {
    ...shown,
    count: projects.length,
    coverUrl: collection.coverUrl || (projects.find((p) => p.coverUrl) || {}).coverUrl || "",
  };
}

const findCollection = (ctx) => ownCollection(ctx, Number(ctx.params.id));

const TITLE_MAX = 100;
const TITLE_RULE = `A collection needs a title of 1 to ${TITLE_MAX} characters`;

function titleOf(value) {
  const title = typeof value === "string" ? value.trim() : "";
  return title.length >= 1 && [...title].length <= TITLE_MAX ? title : null;
}

/** The defaults a request sends (an object or absent), the style note as text; null when malformed. */
function defaultsOf(body) {
  const given = body.defaults;
  if (given === undefined) return {};
  if (!given || typeof given !== "object" || Array.isArray(given)) return null;
  const defaults = { ...given };
  if ("stylePrompt" in defaults) defaults.stylePrompt = String(defaults.stylePrompt ?? "").trim();
  return defaults;
}

module.exports = (service) => {
  service.seed((state) => {
    state.collections = [];
  });

  service.route("GET", "/v1/tobrel/collections", (ctx) =>
    ctx.ok({
      collections: ctx.state.collections
        .filter((c) => c.userId === ctx.user.id)
        .map((c) => publicCollection(ctx.state, c)),
    }),
  );

  service.route("GET", "/v1/tobrel/collections/:id", (ctx) => {
    const collection = findCollection(ctx);
    if (!collection) return ctx.fail(40404, "Collection not found", 404);
    return ctx.ok({
      collection: publicCollection(ctx.state, collection),
      projects: ctx.state.projects
        .filter((p) => p.collectionId === collection.id)
        .map(publicProject),
    });
  });

  service.route("POST", "/v1/tobrel/collections", (ctx) => {
    const body = ctx.json || {};
    const title = titleOf(body.title);
    if (!title) return ctx.fail(40000, TITLE_RULE, 400);
    const defaults = defaultsOf(body);
    if (!defaults) return ctx.fail(40000, "defaults must be an object", 400);
    const collection = {
      id: ctx.state.newId(),
      userId: ctx.user.id,
      title,
      defaults: { stylePrompt: "", ...defaults },
      coverUrl: "",
      updatedAt: now(),
    };
    ctx.state.collections.unshift(collection);
    return ctx.ok({ collection: publicCollection(ctx.state, collection) });
  });

  service.route("PATCH", "/v1/tobrel/collections/:id", (ctx) => {
    const collection = findCollection(ctx);
    if (!collection) return ctx.fail(40404, "Collection not found", 404);
    const body = ctx.json || {};
    const title = titleOf(body.title);
    if (!title) return ctx.fail(40000, TITLE_RULE, 400);
    const defaults = defaultsOf(body);
    if (!defaults) return ctx.fail(40000, "defaults must be an object", 400);
    collection.title = title;
    // Keys the request leaves out keep their values.
    collection.defaults = { ...collection.defaults, ...defaults };
    collection.updatedAt = now();
    return ctx.ok({ collection: publicCollection(ctx.state, collection) });
  });

  service.route("DELETE", "/v1/tobrel/collections/:id", (ctx) => {
    const collection = findCollection(ctx);
    if (!collection) return ctx.fail(40404, "Collection not found", 404);
    let detachedProjects = 0;
    for (const project of ctx.state.projects) {
      if (project.collectionId === collection.id) {
        project.collectionId = null;
        detachedProjects++;
      }
    }
    ctx.state.collections = ctx.state.collections.filter((c) => c !== collection);
    return ctx.ok({ detachedProjects });
  });
};
