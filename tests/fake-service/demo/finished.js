"use strict";
// The demo's finished dramas (also the one in the bin) get their cover, frames,
// filmed shots and assembled episodes.
const { scene, storeSvg } = require("./art");
const { assembleEpisode, filmVideo } = require("./storyboards");

const looks = {
  301: { palette: "night", motif: "train" },
  306: { palette: "dawn", motif: "rain" },
  307: { palette: "ember", motif: "harbor" },
};

function dressFinished(state, project) {
  const look = looks[project.id];
  if (!project.coverUrl) {
    project.coverUrl = storeSvg(
      state,
      `cover-${project.id}.svg`,
      scene({ ...look, seed: project.id }),
    );
  }
  for (const episode of state.episodes.filter((e) => e.projectId === project.id)) {
    for (const board of episode.storyboards) {
      if (!board.imageUrl)
        board.imageUrl = storeSvg(
          state,
          `board-${board.id}.svg`,
          scene({ ...look, seed: board.id }),
        );
      if (!board.videoUrl && !(board.videoVersions || []).length) filmVideo(state, board);
    }
    if (!episode.assembledVideoUrl) assembleEpisode(state, episode, {});
  }
}

function seedFinished(state) {
  for (const project of [...state.projects, ...state.deletedProjects]) {
    if (looks[project.id]) dressFinished(state, project);
  }
}

module.exports = { seedFinished };
