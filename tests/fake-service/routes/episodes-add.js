"use strict";
// Continuing a project: three suggested directions in the project's language
// and one more episode, which goes through the steps of the first: its script
// is written and broken into shots, its frames drawn and, when asked, its
// shots filmed and its final cut assembled, over the next detail reads.
const { schedule } = require("../lib/progress");
const { priceCatalogue } = require("../lib/prices");
const { charge } = require("../lib/balance");
const { storyTexts } = require("../lib/story-texts");
const { shortened } = require("../lib/text-limits");
const { scriptEpisode, finishScript, productionSteps } = require("../lib/episode-writing");
const {
  projectOf,
  notFound,
  touch,
  ledgerItem,
  notEnoughCredits,
  isText,
} = require("../lib/drama");

const LENGTHS = { flash: 3, short: 4, standard: 7 };
const SUGGESTIONS_SHOWN = 3;
const TITLE_LENGTH = 40;

/** The catalogue's prices the dialog quotes: the script, a frame, a shot of the project's length. */
function pricesFor(project) {
  const { actions, tiers } = priceCatalogue();
  const tier =
    tiers.find(
      (t) =>
        t.businessResolution === project.videoResolution ||
        t.resolution === project.videoResolution,
    ) || tiers[0];
  const video =
    tier.durations.find((d) => d.seconds === (project.videoDuration || 5)) || tier.durations[0];
  return {
    script: actions.script.memberCredits,
    frame: actions.boardImage.memberCredits,
    video: video.memberCredits,
  };
}

function suggestionsOf(project) {
  const all = storyTexts(project.lang).suggestions;
  const rounds = Math.ceil(all.length / SUGGESTIONS_SHOWN);
  const start = ((project.suggestionRound || 0) % rounds) * SUGGESTIONS_SHOWN;
  return all.slice(start, start + SUGGESTIONS_SHOWN).map(([label, hint]) => ({ label, hint }));
}

function newEpisode(state, project, choice, shots) {
  const siblings = state.episodes.filter((e) => e.projectId === project.id);
  const episodeNo = siblings.reduce((n, e) => Math.max(n, e.episodeNo), 0) + 1;
  const entry = { episodeNo, title: shortened(choice, TITLE_LENGTH), synopsis: choice };
  return scriptEpisode(state, project, entry, shots);
}

module.exports = (service) => {
  service.route("GET", "/v1/tobrel/drama/project/:id/next-suggestions", (ctx) => {
    const project = projectOf(ctx);
    if (!project) return notFound(ctx, "Project");
    if (ctx.query.get("refresh") === "1")
      project.suggestionRound = (project.suggestionRound || 0) + 1;
    return ctx.ok({ source: "ai", suggestions: suggestionsOf(project) });
  });

  service.route("POST", "/v1/tobrel/drama/project/:id/next", (ctx) => {
    const project = projectOf(ctx);
    if (!project) return notFound(ctx, "Project");
    if (!project.canAddEpisode) {
      return ctx.fail(40906, "Finish the current episode before adding another", 409, {
        reason: "continue_locked",
      });
    }
    const body = ctx.json || {};
    if (!isText(body.customChoice, 200))
      return ctx.fail(40000, "customChoice must be 1 to 200 characters", 400);
    const shots = LENGTHS[body.episodeLength];
    if (!shots) return ctx.fail(40000, "episodeLength must be flash, short or standard", 400);
    const film = body.genMedia === true;
    const prices = pricesFor(project);
    const price = prices.script + shots * prices.frame + (film ? shots * prices.video : 0);
    const episode = newEpisode(ctx.state, project, body.customChoice.trim(), shots);
    const item = ledgerItem(project, "episode", `${project.title} · ${episode.title}`);
    if (!charge(ctx.state, ctx.user, price, item)) return notEnoughCredits(ctx);

    ctx.state.episodes.push(episode);
    project.canAddEpisode = false;
    project.status = "script_generating";
    project.episodeCount = (project.episodeCount || 0) + 1;
    touch(project);
    schedule(ctx.state, project.id, [
      {
        afterReads: 2,
        apply: (state, p) => {
          finishScript(state, p, episode);
          for (const board of episode.storyboards) board.imageStatus = "pending";
          p.status = "images_generating";
        },
      },
      ...productionSteps(episode, film),
    ]);
    return ctx.ok({ episodeId: episode.id });
  });
};
