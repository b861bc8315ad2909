"use strict";
// Continuing a project: three suggested directions and one more episode, whose
// script, frames and (when asked) film and cut finish over the next detail reads.
const { schedule } = require("../lib/progress");
const { scene, storeSvg } = require("../demo/art");
const { projectOf, notFound, touch, charge, notEnoughCredits, isText } = require("../lib/drama");

const lengths = { flash: 3, short: 4, standard: 7 };
const prices = { script: 24, boardImage: 3, videoPerShot: 16 };

const suggestionSets = [
  [
    {
      label: "A stranger returns",
      hint: "Someone from the first episode comes back with a warning nobody wants to hear.",
    },
    {
      label: "The secret slips",
      hint: "The lead lets the truth slip in front of the one person who must not know.",
    },
    {
      label: "One last chance",
      hint: "A deadline forces the two rivals to work together for one night.",
    },
  ],
  [
    {
      label: "Storm at midnight",
      hint: "A sudden storm traps everyone in one place until morning.",
    },
    {
      label: "The old letter",
      hint: "A letter found in a drawer changes what the lead believes about the past.",
    },
    {
      label: "A quiet goodbye",
      hint: "The lead decides to leave town, and someone runs to stop them.",
    },
  ],
];

/** @returns {import("../lib/records").StoredEpisode} */
function newEpisode(state, project, choice, shots) {
  const siblings = state.episodes.filter((e) => e.projectId === project.id);
  const episodeNo = siblings.reduce((n, e) => Math.max(n, e.episodeNo), 0) + 1;
  const title = [...choice].slice(0, 40).join("");
  return {
    id: state.newId(),
    projectId: project.id,
    episodeNo,
    title,
    synopsis: choice,
    status: "generating",
    step: 1,
    stepState: "running",
    stepProgress: { done: 0, total: shots },
    assembledDurationSec: null,
    contentDirty: false,
    assembledVideoUrl: "",
    assemblyStatus: null,
    storyboards: [],
  };
}

/**
 * @param {import("../lib/records").CloudStoryboard} fields
 * @returns {import("../lib/records").CloudStoryboard}
 */
const board = (fields) => fields;

function boardsFor(state, project, episode, shots) {
  const scenes = [
    "Opening",
    "Arrival",
    "Confrontation",
    "Close call",
    "Turn",
    "Reveal",
    "Last look",
  ];
  return Array.from({ length: shots }, (_, i) =>
    board({
      id: state.newId(),
      episodeId: episode.id,
      boardNo: i + 1,
      scene: scenes[i % scenes.length],
      videoDesc: `${scenes[i % scenes.length]}: ${episode.synopsis}`,
      dialogueLines: [],
      durationSec: project.videoDuration || 5,
      shotType: ["wide", "medium", "closeup"][i % 3],
      cameraMove: ["push_in", "fixed", "pan"][i % 3],
      imageStatus: "pending",
      videoStatus: "none",
      imageUrl: "",
      videoUrl: "",
      starred: false,
    }),
  );
}

module.exports = (service) => {
  service.route("GET", "/v1/tobrel/drama/project/:id/next-suggestions", (ctx) => {
    const project = projectOf(ctx);
    if (!project) return notFound(ctx, "Project");
    if (ctx.query.get("refresh") === "1")
      project.suggestionRound = (project.suggestionRound || 0) + 1;
    const set = suggestionSets[(project.suggestionRound || 0) % suggestionSets.length];
    return ctx.ok({ source: "ai", suggestions: set });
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
    const shots = lengths[body.episodeLength];
    if (!shots) return ctx.fail(40000, "episodeLength must be flash, short or standard", 400);
    const film = body.genMedia === true;
    const price =
      prices.script + shots * prices.boardImage + (film ? shots * prices.videoPerShot : 0);
    if (!charge(ctx.user, price)) return notEnoughCredits(ctx);

    const episode = newEpisode(ctx.state, project, body.customChoice.trim(), shots);
    ctx.state.episodes.push(episode);
    project.canAddEpisode = false;
    project.status = "script_generating";
    project.episodeCount = (project.episodeCount || 0) + 1;
    touch(project);

    const picture = (state, board) =>
      storeSvg(
        state,
        `board-${board.id}.svg`,
        scene({ palette: "dawn", motif: "harbor", ratio: project.videoRatio, seed: board.id }),
      );
    const steps = [
      {
        afterReads: 2,
        apply: (state, p) => {
          episode.status = "done";
          episode.step = 2;
          episode.stepState = "running";
          episode.storyboards = boardsFor(state, p, episode, shots);
          p.status = "images_generating";
        },
      },
      {
        afterReads: 2,
        apply: (state, p) => {
          for (const board of episode.storyboards) {
            board.imageUrl = picture(state, board);
            board.imageStatus = "done";
            if (film) board.videoStatus = "pending";
          }
          episode.step = film ? 3 : 2;
          episode.stepState = film ? "running" : "needs_user";
          p.status = film ? "videos_generating" : "images_ready";
        },
      },
    ];
    if (film) {
      steps.push({
        afterReads: 2,
        apply: (state, p) => {
          for (const board of episode.storyboards) board.videoStatus = "done";
          episode.step = 4;
          episode.stepState = "done";
          episode.assemblyStatus = "done";
          episode.assembledDurationSec = shots * (p.videoDuration || 5);
          p.status = "completed";
          p.canAddEpisode = true;
        },
      });
    }
    schedule(ctx.state, project.id, steps);
    return ctx.ok({ episodeId: episode.id });
  });
};
