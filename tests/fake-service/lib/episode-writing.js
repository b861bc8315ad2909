"use strict";
// An episode being written: made with its script still to come, then given a
// script in the project's language, with the story's characters speaking, and
// broken into the shots the episode's length names.
const { scriptOf } = require("./story-texts");
const { breakdown, drawImage, filmVideo, assembleEpisode } = require("../demo/storyboards");
const { SHOTS } = require("./prices");
const { LIMITS, shortened } = require("./text-limits");

/** @returns {import("./records").StoredEpisode} */
function scriptEpisode(state, project, { episodeNo, title, synopsis }, plannedShots) {
  /** @type {import("./records").StoredEpisode} */
  const episode = {
    id: state.newId(),
    projectId: project.id,
    episodeNo,
    title: shortened(title, LIMITS.episodeTitle),
    synopsis: shortened(synopsis, LIMITS.synopsis),
    status: "generating",
    step: 1,
    stepState: "running",
    stepProgress: { done: 0, total: 1 },
    assembledDurationSec: null,
    contentDirty: false,
    assembledVideoUrl: "",
    assemblyStatus: null,
    storyboards: [],
  };
  if (plannedShots) episode.plannedShots = plannedShots;
  return episode;
}

/** The names of the project's characters, the lead first. */
function speakersOf(state, project) {
  const cast = state.characters.filter((c) => c.projectId === project.id);
  const lead = cast.filter((c) => c.role === "protagonist");
  return [...lead, ...cast.filter((c) => c.role !== "protagonist")].map((c) => c.name);
}

/** The episode's script is written and broken into its shots. */
function finishScript(state, project, episode) {
  const shots = episode.plannedShots || SHOTS[project.episodeLength] || SHOTS.short;
  episode.content = shortened(
    scriptOf(project, episode, speakersOf(state, project), shots),
    LIMITS.script,
  );
  episode.status = "done";
  episode.step = 1;
  episode.stepState = "done";
  episode.stepProgress = { done: 1, total: 1 };
  breakdown(state, episode);
}

/** The steps after the script, as scheduled work: every frame, then (for the film output)
 * every shot and the final cut. */
function productionSteps(episode, film) {
  const steps = [
    {
      afterReads: 2,
      apply: (state, p) => {
        for (const board of episode.storyboards) drawImage(state, board);
        p.status = film ? "videos_generating" : "images_ready";
        if (film) for (const board of episode.storyboards) board.videoStatus = "pending";
      },
    },
  ];
  if (!film) return steps;
  return [
    ...steps,
    {
      afterReads: 2,
      apply: (state) => {
        for (const board of episode.storyboards) filmVideo(state, board);
        episode.assemblyStatus = "processing";
      },
    },
    {
      afterReads: 2,
      apply: (state, p) => {
        assembleEpisode(state, episode, {});
        p.status = "completed";
        p.canAddEpisode = true;
      },
    },
  ];
}

module.exports = { scriptEpisode, finishScript, productionSteps };
