"use strict";
// The works library: deleting a drama into the recently deleted bin, the bin
// itself (30 days) and restoring from it; in the demo the finished dramas get
// their frames, filmed shots and assembled episodes, and the clip history a
// few more clips, one of them failed.
const { scene, storeSvg } = require("../lib/demo-art");
const { assembleEpisode, filmVideo } = require("../lib/storyboards");
const { mediaUrl } = require("../lib/showcase-media");

const KEEP_DAYS = 30;
const DAY_MS = 24 * 3600 * 1000;

function daysLeft(project, now = Date.now()) {
  const deleted = Date.parse(project.deletedAt);
  return Math.max(0, KEEP_DAYS - Math.floor((now - deleted) / DAY_MS));
}

const looks = {
  301: { palette: "night", motif: "train" },
  306: { palette: "dawn", motif: "rain" },
  307: { palette: "ember", motif: "harbor" },
};

function dressFinished(state, project) {
  const look = looks[project.id];
  if (!project.coverUrl) {
    project.coverUrl = storeSvg(state, `cover-${project.id}.svg`, scene({ ...look, seed: project.id }));
  }
  for (const episode of state.episodes.filter((e) => e.projectId === project.id)) {
    for (const board of episode.storyboards) {
      if (!board.imageUrl) board.imageUrl = storeSvg(state, `board-${board.id}.svg`, scene({ ...look, seed: board.id }));
      if (!board.videoUrl && !(board.videoVersions || []).length) filmVideo(state, board);
    }
    if (!episode.assembledVideoUrl) assembleEpisode(state, episode, {});
  }
}

function demoClips() {
  const clip = (id, prompt, media, status, daysAgo) => ({
    id,
    userId: 1001,
    type: "image_to_video",
    status,
    progress: status === 2 ? 100 : 0,
    prompt,
    inputUrl: mediaUrl("cast-mira.jpg"),
    duration: 5,
    ratio: "9:16",
    credits: 10,
    resultUrl: status === 2 ? mediaUrl(`${media}.webm`) : null,
    thumbnailUrl: status === 2 ? mediaUrl(`${media}.jpg`) : null,
    errorMessage: status === -1 ? "The video model could not keep the face consistent." : "",
    createdAt: new Date(Date.UTC(2026, 11, 16 - daysAgo, 20, 40)).toISOString(),
    startedAt: 0,
  });
  return [
    clip(803, "SCENE 2: rooftop\n[shot 1] 远景, two friends share an umbrella on a rainy rooftop.", "clip-rooftop-rain", 2, 2),
    clip(804, "A cat in a chef's hat flips a pancake and bows to the camera.", "clip-cat-chef", 2, 4),
    clip(805, "Neon runner dashes through a night market, lanterns streaking past.", "clip-neon-dash", -1, 5),
    clip(806, "Grandma blows out ninety candles while the family sings.", "clip-birthday", 2, 6),
  ];
}

module.exports = (service) => {
  service.seed((state, { demo }) => {
    if (!state.deletedProjects) state.deletedProjects = [];
    if (!demo) return;
    for (const project of [...state.projects, ...state.deletedProjects]) {
      if (looks[project.id]) dressFinished(state, project);
    }
    state.clipTasks.push(...demoClips());
    state.clipTasks.sort((a, b) => b.createdAt.localeCompare(a.createdAt));
  });

  service.route("DELETE", "/v1/tobrel/drama/project/:id", (ctx) => {
    const project = ctx.state.projects.find((p) => String(p.id) === ctx.params.id);
    if (!project) return ctx.fail(40401, "Project not found", 404);
    ctx.state.projects = ctx.state.projects.filter((p) => p !== project);
    project.deletedAt = new Date().toISOString();
    ctx.state.deletedProjects.unshift(project);
    return ctx.ok({ id: project.id, daysLeft: KEEP_DAYS });
  });

  service.route("GET", "/v1/tobrel/drama/recently-deleted", (ctx) => {
    const kept = ctx.state.deletedProjects.filter((p) => daysLeft(p) > 0);
    return ctx.ok({
      list: kept.map((p) => ({ id: p.id, title: p.title, daysLeft: daysLeft(p) })),
    });
  });

  service.route("POST", "/v1/tobrel/drama/project/:id/restore", (ctx) => {
    const project = ctx.state.deletedProjects.find((p) => String(p.id) === ctx.params.id);
    if (!project || daysLeft(project) === 0) return ctx.fail(40401, "Project not found", 404);
    ctx.state.deletedProjects = ctx.state.deletedProjects.filter((p) => p !== project);
    delete project.deletedAt;
    project.updatedAt = new Date().toISOString();
    ctx.state.projects.push(project);
    return ctx.ok(null);
  });
};
