"use strict";
// What the page's root reads: the project list in pages, one project's detail,
// the drama price catalogue and styles, and closing the account. The demo
// projects belong to every signed-in user (the fake service has one demo user).

const { priceCatalogue, scriptsPrice, setPriceOverrides } = require("../lib/prices");
const { rememberQuote } = require("../lib/quotes");
const { advanceOnRead } = require("../lib/progress");
const { projectOf, ownProjects, publicProject } = require("../lib/drama");
const { settleStep } = require("../lib/steps");

const PAGE_LIMIT_MAX = 50;

function storyboardsOf(episode) {
  return (episode.storyboards || []).map((board) => ({ episodeId: episode.id, ...board }));
}

function publicEpisode(episode) {
  const { storyboards, projectId, plannedShots, ...rest } = episode;
  return rest;
}

function publicCharacter(character) {
  const { projectId, ...rest } = character;
  return rest;
}

function isPending(status) {
  return status === "pending";
}

/** The progress block of a detail: generating while anything is still being drawn or cut. */
function progressOf(project, episodes, boards) {
  const generating =
    project.status.includes("generating") ||
    boards.some((b) => isPending(b.imageStatus) || isPending(b.videoStatus)) ||
    episodes.some((e) => e.assemblyStatus === "pending" || e.assemblyStatus === "processing");
  const total = boards.length * 2;
  const done =
    boards.filter((b) => b.imageStatus === "done").length +
    boards.filter((b) => b.videoStatus === "done").length;
  const percent =
    project.status === "completed" ? 100 : total ? Math.round((done / total) * 100) : 0;
  return { percent, generating };
}

function outlineEpisodes(project) {
  const outline = project.outline;
  if (Array.isArray(outline)) return outline;
  return outline && Array.isArray(outline.episodes) ? outline.episodes : [];
}

// The review's script price, one script per outlined episode: what the confirmation charges.
function scriptsQuote(state, project) {
  const { key, price } = scriptsPrice(project, outlineEpisodes(project).length);
  return rememberQuote(state, project.userId, key, price);
}

/** @returns {import("../lib/records").ProjectDetail} */
function detailOf(state, project) {
  const episodes = state.episodes
    .filter((e) => e.projectId === project.id)
    .sort((a, b) => a.episodeNo - b.episodeNo);
  for (const episode of episodes) settleStep(episode);
  const boards = episodes.flatMap(storyboardsOf);
  return {
    project: publicProject(project),
    episodes: episodes.map(publicEpisode),
    storyboards: boards,
    characters: state.characters.filter((c) => c.projectId === project.id).map(publicCharacter),
    progress: progressOf(project, episodes, boards),
    scriptPayable: project.status === "outline_ready" ? scriptsQuote(state, project) : null,
  };
}

const styles = {
  active: [
    "realistic",
    "photoreal",
    "anime",
    "webtoon",
    "cgi3d",
    "storybook",
    "comic",
    "clay",
    "donghua",
  ],
};

module.exports = (service) => {
  service.route("GET", "/v1/tobrel/drama/projects", (ctx) => {
    const page = Math.max(1, Number.parseInt(ctx.query.get("page") || "1", 10) || 1);
    const limit = Math.min(
      PAGE_LIMIT_MAX,
      Math.max(1, Number.parseInt(ctx.query.get("limit") || "20", 10) || 20),
    );
    const all = ownProjects(ctx);
    const totalPages = Math.ceil(all.length / limit);
    return ctx.ok({
      list: all.slice((page - 1) * limit, page * limit).map(publicProject),
      pagination: { page, limit, total: all.length, totalPages },
    });
  });

  service.route("GET", "/v1/tobrel/drama/project/:id", (ctx) => {
    const project = projectOf(ctx);
    if (!project) return ctx.fail(40401, "Project not found", 404);
    advanceOnRead(ctx.state, project);
    return ctx.ok(detailOf(ctx.state, project));
  });

  // Every reset starts from the catalogue's own prices.
  service.seed(() => setPriceOverrides(null));

  // For tests: prices that change after a quote (actions: {name: {credits, memberCredits}},
  // tiers: {tier: 5-second list price}); a request that follows a quote is still charged it.
  service.control("POST", "/prices", (ctx) => {
    setPriceOverrides(ctx.json);
    return priceCatalogue();
  });

  service.route("GET", "/v1/tobrel/quality-tiers", (ctx) => {
    if (ctx.query.get("surface") !== "drama" && ctx.query.get("surface") !== "clip") {
      return ctx.fail(40000, "Unknown surface", 400);
    }
    return ctx.ok(priceCatalogue());
  });

  service.route("GET", "/v1/tobrel/drama/styles", (ctx) => ctx.ok(styles));

  service.route("POST", "/v1/users/app_account/close", (ctx) => {
    const user = ctx.user;
    const inThirtyDays = new Date(Date.now() + 30 * 24 * 3600 * 1000).toISOString();
    user.appAccountStatus = "pending_deletion";
    user.appWillDeleteAt = inThirtyDays;
    for (const [token, userId] of ctx.state.sessions) {
      if (userId === user.id) ctx.state.sessions.delete(token);
    }
    return ctx.ok({ status: "pending_deletion", willDeleteAt: inThirtyDays });
  });
};
