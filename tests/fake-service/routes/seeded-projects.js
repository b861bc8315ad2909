"use strict";
// Large workspaces on demand, for measuring the page with many big projects:
// POST /projects on the control port adds `count` finished series of
// `episodes` episodes with `shots` drawn and filmed shots each; with no shots
// the series waits for production, its scripts written. Frames are the
// pictures host's previews, so that every card shows a real image.
const { pictureUrl } = require("./pictures");
const { project: projectRecord } = require("../demo/projects");

const FRAMES = [
  "realistic",
  "photoreal",
  "anime",
  "webtoon",
  "cgi3d",
  "storybook",
  "comic",
  "clay",
].map((style) => pictureUrl(`style-${style}-human.jpg`));
const SCENES = [
  "Harbor at dusk",
  "Night market",
  "Rooftop garden",
  "Old tram depot",
  "Rain-soaked alley",
];
const FRAMINGS = ["establishing", "wide", "medium", "medium_closeup", "closeup", "detail"];
const MOVES = ["fixed", "push_in", "pan", "tracking", "pull_out", "orbit"];
const LIMITS = { count: 200, episodes: 50, shots: 100 };

function sizeOf(json, name, fallback) {
  const value = json[name] === undefined ? fallback : json[name];
  if (!Number.isInteger(value) || value < 0 || value > LIMITS[name]) {
    throw new Error(`${name} must be a whole number from 0 to ${LIMITS[name]}`);
  }
  return value;
}

function board(state, episodeId, boardNo) {
  const id = state.newId();
  return {
    id,
    episodeId,
    boardNo,
    scene: SCENES[boardNo % SCENES.length],
    videoDesc: `Shot ${boardNo}: the camera finds the two leads across the crowd.`,
    dialogueLines: boardNo % 3 === 0 ? [{ speaker: "Ada", text: "You came back." }] : [],
    durationSec: 5,
    shotType: FRAMINGS[boardNo % FRAMINGS.length],
    cameraMove: MOVES[boardNo % MOVES.length],
    imageStatus: "done",
    videoStatus: "done",
    imageUrl: FRAMES[id % FRAMES.length],
    videoUrl: "",
    starred: false,
  };
}

function episode(state, projectId, episodeNo, shots) {
  const id = state.newId();
  const boards = Array.from({ length: shots }, (_, i) => board(state, id, i + 1));
  return {
    id,
    projectId,
    episodeNo,
    title: `Episode ${episodeNo}`,
    synopsis: "The harbor festival draws old friends and older debts back to town.",
    content: `EPISODE ${episodeNo}\n\nThe harbor festival draws old friends and older debts back to town.`,
    status: "done",
    step: shots ? 3 : 1,
    stepState: "done",
    stepProgress: { done: 1, total: 1 },
    assembledDurationSec: null,
    contentDirty: false,
    assembledVideoUrl: "",
    assemblyStatus: null,
    storyboards: boards,
  };
}

function project(state, { title, episodes, shots }) {
  const id = state.newId();
  state.projects.push(
    projectRecord(id, title, shots ? "completed" : "script_ready", {
      synopsis: "A festival town where every lantern hides a promise.",
      episodeCount: episodes,
      updatedAt: new Date(Date.UTC(2026, 0, 1) + id * 1000).toISOString(),
      coverUrl: FRAMES[id % FRAMES.length],
      canAddEpisode: false,
    }),
  );
  for (let k = 1; k <= episodes; k++) state.episodes.push(episode(state, id, k, shots));
  return id;
}

module.exports = (service) => {
  // {count, episodes, shots, title} -> {ids}; titles are "<title> <n>".
  service.control("POST", "/projects", (ctx) => {
    const json = ctx.json || {};
    const count = sizeOf(json, "count", 1);
    const episodes = sizeOf(json, "episodes", 1);
    const shots = sizeOf(json, "shots", 0);
    const title = typeof json.title === "string" && json.title ? json.title : "Lantern Festival";
    const ids = [];
    for (let n = 1; n <= count; n++) {
      ids.push(project(ctx.state, { title: `${title} ${n}`, episodes, shots }));
    }
    return { ids };
  });
};
