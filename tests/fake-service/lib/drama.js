"use strict";
// Lookups and checks shared by the drama routes. Every drama, with its
// episodes, shots and characters, belongs to the account that made it: another
// account's records are not found.

const tones = ["blaze", "still", "noir", "warm", "wild"];

/** The signed-in user's project with that id, or null. */
function ownProject(ctx, id) {
  return ctx.state.projects.find((p) => p.id === id && p.userId === ctx.user.id) || null;
}

function projectOf(ctx) {
  return ownProject(ctx, Number(ctx.params.id));
}

/** The signed-in user's projects, newest first. */
function ownProjects(ctx) {
  return ctx.state.projects.filter((p) => p.userId === ctx.user.id).sort(newestFirst);
}

// ISO-8601 UTC times order as their texts do; a locale's collation (whose first use costs a
// list read some 20 ms) has nothing to add.
function newestFirst(a, b) {
  if (a.updatedAt === b.updatedAt) return 0;
  return a.updatedAt < b.updatedAt ? 1 : -1;
}

function characterOf(ctx) {
  return (
    ctx.state.characters.find(
      (c) => String(c.id) === ctx.params.id && ownProject(ctx, c.projectId),
    ) || null
  );
}

/** The signed-in user's episode with that id, or null. */
function ownEpisode(ctx, id) {
  return ctx.state.episodes.find((e) => e.id === id && ownProject(ctx, e.projectId)) || null;
}

function episodeOf(ctx) {
  return ownEpisode(ctx, Number(ctx.params.id));
}

/** The signed-in user's shot named by the route and its episode. */
function boardOf(ctx) {
  const id = Number(ctx.params.id);
  for (const episode of ctx.state.episodes) {
    const board = (episode.storyboards || []).find((b) => b.id === id);
    if (board)
      return ownProject(ctx, episode.projectId)
        ? { episode, board }
        : { episode: null, board: null };
  }
  return { episode: null, board: null };
}

/** A project as the service sends it: whose it is goes without saying. */
function publicProject(project) {
  const { userId, ...shown } = project;
  return shown;
}

const notFound = (ctx, what) => ctx.fail(40401, `${what} not found`, 404);

function touch(project) {
  project.updatedAt = new Date().toISOString();
}

/** What a charge for this project is named in the ledger, in the project's language. */
const ledgerItem = (project, kind, subject = project.title) => ({
  kind,
  subject,
  lang: project.lang,
});

const notEnoughCredits = (ctx) =>
  ctx.fail(40201, "Not enough credits", 402, { reason: "insufficient_credits" });

const isText = (value, max) =>
  typeof value === "string" && value.trim() !== "" && [...value.trim()].length <= max;

module.exports = {
  tones,
  ownProject,
  ownProjects,
  publicProject,
  projectOf,
  characterOf,
  ownEpisode,
  episodeOf,
  boardOf,
  notFound,
  touch,
  ledgerItem,
  notEnoughCredits,
  isText,
};
