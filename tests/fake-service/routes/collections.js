"use strict";
// Collections that group projects: the list, one collection with its projects,
// creating, renaming and deleting.

const now = () => new Date().toISOString();

function publicCollection(state, collection) {
  const projects = state.projects.filter((p) => p.collectionId === collection.id);
  return {
    ...collection,
    count: projects.length,
    coverUrl: collection.coverUrl || (projects.find((p) => p.coverUrl) || {}).coverUrl || "",
  };
}

function findCollection(ctx) {
  return ctx.state.collections.find((c) => String(c.id) === ctx.params.id);
}

function titleOf(value) {
  const title = typeof value === "string" ? value.trim() : "";
  return title.length >= 1 && title.length <= 60 ? title : null;
}

module.exports = (service) => {
  service.seed((state, { demo }) => {
    state.collections = demo
      ? [
          {
            id: 801,
            title: "Night Trains",
            defaults: { stylePrompt: "rain-soaked neon, quiet platforms" },
            coverUrl: "",
            updatedAt: "2026-12-15T08:00:00.000Z",
          },
          {
            id: 802,
            title: "Tea Country Sagas",
            defaults: { stylePrompt: "misty hills, warm lantern light" },
            coverUrl: "",
            updatedAt: "2026-12-12T08:00:00.000Z",
          },
        ]
      : [];
    const file = { 301: 801, 302: 802 };
    for (const project of state.projects) {
      if (demo && file[project.id]) project.collectionId = file[project.id];
    }
  });

  service.route("GET", "/v1/tobrel/collections", (ctx) =>
    ctx.ok({
      collections: ctx.state.collections.map((c) => publicCollection(ctx.state, c)),
    }),
  );

  service.route("GET", "/v1/tobrel/collections/:id", (ctx) => {
    const collection = findCollection(ctx);
    if (!collection) return ctx.fail(40404, "Collection not found");
    return ctx.ok({
      collection: publicCollection(ctx.state, collection),
      projects: ctx.state.projects.filter((p) => p.collectionId === collection.id),
    });
  });

  service.route("POST", "/v1/tobrel/collections", (ctx) => {
    const body = ctx.json || {};
    const title = titleOf(body.title);
    if (!title) return ctx.fail(40000, "A collection needs a title of 1 to 60 characters", 400);
    const collection = {
      id: ctx.state.newId(),
      title,
      defaults: {
        stylePrompt: String((body.defaults || {}).stylePrompt || ""),
      },
      coverUrl: "",
      updatedAt: now(),
    };
    ctx.state.collections.unshift(collection);
    return ctx.ok({ collection: publicCollection(ctx.state, collection) });
  });

  service.route("PATCH", "/v1/tobrel/collections/:id", (ctx) => {
    const collection = findCollection(ctx);
    if (!collection) return ctx.fail(40404, "Collection not found");
    const body = ctx.json || {};
    const title = titleOf(body.title);
    if (!title) return ctx.fail(40000, "A collection needs a title of 1 to 60 characters", 400);
    collection.title = title;
    collection.defaults = {
      stylePrompt: String((body.defaults || {}).stylePrompt || ""),
    };
    collection.updatedAt = now();
    return ctx.ok({ collection: publicCollection(ctx.state, collection) });
  });

  service.route("DELETE", "/v1/tobrel/collections/:id", (ctx) => {
    const collection = findCollection(ctx);
    if (!collection) return ctx.fail(40404, "Collection not found");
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
