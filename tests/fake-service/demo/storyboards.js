"use strict";
// An episode's storyboard: broken down from its script when the script is
// written, drawn and filmed shot by shot, with every image and video kept as a
// version. Media are stored on the object-storage host so that the page shows
// real pictures and saves real files.
const fs = require("node:fs");
const path = require("node:path");
const { scene, storeSvg } = require("./art");
const { priceCatalogue, SHOTS } = require("../lib/prices");
const { spokenLine } = require("../lib/story-texts");
const { shortened } = require("../lib/text-limits");

const palettes = ["night", "rain", "ember", "jade", "dawn"];
const motifs = ["train", "rain", "harbor", "hills"];
const clips = [
  "drama-harbor-e1",
  "drama-harbor-e2",
  "drama-harbor-e3",
  "drama-bakery-e1",
  "drama-bakery-e2",
];
const framings = ["establishing", "wide", "medium", "medium_closeup", "closeup", "detail"];

function mediaFile(name) {
  return fs.readFileSync(path.join(__dirname, "media", name));
}

/** Lines of a script that become shots: headings and blank lines are left out. */
function scriptBeats(content) {
  return String(content || "")
    .split(/\r?\n/)
    .map((line) => line.trim())
    .filter((line) => line && !/^(INT|EXT)\./.test(line));
}

const SPEAKER = /^([A-Z][\w .'-]{0,30}):\s*(.+)$/;

/** A line spoken by one of the story's characters (or, without any, by a capitalised name). */
function dialogueOf(beat, names) {
  if (names.length > 0) {
    const spoken = spokenLine(beat, names);
    return spoken ? [spoken] : [];
  }
  const match = SPEAKER.exec(beat);
  return match ? [{ speaker: match[1].trim(), text: match[2].trim() }] : [];
}

/** What an episode is shot as: a made project's episode has the shots its length names, each
 * as long as the project's clips, and its characters speak; a seeded one four to six shots. */
function shotPlan(state, episode, beats) {
  const project = state.projects.find((p) => p.id === episode.projectId);
  const planned = episode.plannedShots || (project && SHOTS[project.episodeLength]);
  if (!planned) {
    return { count: Math.max(4, Math.min(6, beats.length)), seconds: null, names: [] };
  }
  const names = state.characters.filter((c) => c.projectId === project.id).map((c) => c.name);
  return { count: planned, seconds: project.videoDuration || 5, names };
}

/** The episode's shots from its script, replacing any earlier breakdown. */
function breakdown(state, episode) {
  const beats = scriptBeats(episode.content);
  const plan = shotPlan(state, episode, beats);
  episode.storyboards = Array.from({ length: plan.count }, (_, i) => {
    const beat = beats[i % Math.max(1, beats.length)] || episode.synopsis || episode.title;
    /** @type {import("../lib/records").StoredBoard} */
    const board = {
      id: state.newId(),
      episodeId: episode.id,
      boardNo: i + 1,
      scene: shortened(beat, 60),
      videoDesc: beat,
      dialogueLines: dialogueOf(beat, plan.names),
      durationSec: plan.seconds || (i % 3 === 2 ? 10 : 5),
      shotType: framings[i % framings.length],
      cameraMove: i % 2 ? "push_in" : "fixed",
      imageStatus: "none",
      videoStatus: "none",
      imageUrl: "",
      videoUrl: "",
      starred: false,
      imageVersions: [],
      videoVersions: [],
    };
    return board;
  });
}

function addVersion(state, board, kind, url, source) {
  const key = kind === "image" ? "imageVersions" : "videoVersions";
  const versions = board[key] || (board[key] = []);
  for (const version of versions) version.isActive = false;
  versions.push({ id: state.newId(), versionNo: versions.length + 1, url, source, isActive: true });
  board[kind === "image" ? "imageUrl" : "videoUrl"] = url;
}

/** Finishes a shot's image: a new picture, kept as the active version. */
function drawImage(state, board, { hd = false, source = "ai" } = {}) {
  const version = (board.imageVersions || []).length + 1;
  const look = {
    palette: palettes[board.id % palettes.length],
    motif: motifs[board.boardNo % motifs.length],
  };
  const svg = scene({ ...look, seed: board.id * 7 + version + (hd ? 100 : 0) });
  const url = storeSvg(state, `board-${board.id}-v${version}.svg`, svg);
  addVersion(state, board, "image", url, source);
  board.imageStatus = "done";
  board.imageProgress = null;
  board.userUploaded = source === "upload";
}

/** Finishes a shot's video: a short clip stored under the shot's own name. */
function filmVideo(state, board) {
  const version = (board.videoVersions || []).length + 1;
  const clip = clips[(board.id + version) % clips.length];
  const url = state.storeFile(
    `shot-${board.id}-v${version}.mp4`,
    "video/mp4",
    mediaFile(`${clip}.mp4`),
  );
  addVersion(state, board, "video", url, "ai");
  board.videoStatus = "done";
  board.videoProgress = null;
}

/** A picture the user uploaded becomes the shot's active image. */
function uploadedImage(state, boardId, url) {
  for (const episode of state.episodes) {
    const board = (episode.storyboards || []).find((b) => b.id === boardId);
    if (!board) continue;
    addVersion(state, board, "image", url, "upload");
    Object.assign(board, { imageStatus: "done", userUploaded: true });
  }
}

/** The demo's drama in production: its storyboard, with one frame that the
 * renderer rejects and one video that runs out of credits on the first try. */
function dressForProduction(state, episode) {
  if (episode.storyboards.length === 0) breakdown(state, episode);
  const [, second, third] = episode.storyboards;
  if (second) second.failNext = { kind: "image", status: "failed" };
  if (third) third.failNext = { kind: "video", status: "failed_credits" };
}

/** The assembled episode: one video and its subtitles. */
function assembleEpisode(state, episode, options) {
  const clip = clips[episode.episodeNo % clips.length];
  const version = (episode.assemblyVersion = (episode.assemblyVersion || 0) + 1);
  const name = `episode-${episode.id}-cut-${version}.mp4`;
  episode.assembledVideoUrl = state.storeFile(name, "video/mp4", mediaFile(`${clip}.mp4`));
  const lines = episode.storyboards.flatMap((board) =>
    board.dialogueLines && board.dialogueLines.length
      ? board.dialogueLines.map((line) => `${line.speaker}: ${line.text}`)
      : [board.videoDesc || board.scene || ""],
  );
  const cues = (options && options.subtitles === false ? [] : lines).map((line, i) => {
    const at = (seconds) => `00:${String(seconds).padStart(2, "0")}.000`;
    return `${at(i * 3)} --> ${at(i * 3 + 3)}\n${line}`;
  });
  episode.subtitleVtt = ["WEBVTT", ...cues].join("\n\n") + "\n";
  episode.assembledDurationSec = episode.storyboards.reduce((n, b) => n + (b.durationSec || 5), 0);
  episode.assemblyStatus = "done";
}

/** The price of one shot's video for the project's tier, nearest duration. */
function videoPrice(project, board, resolution) {
  const { tiers } = priceCatalogue();
  const wanted = resolution || project.videoResolution;
  const tier =
    tiers.find((t) => t.resolution === wanted || t.businessResolution === wanted) || tiers[0];
  const seconds = board.durationSec || project.videoDuration || 5;
  let best = tier.durations[0];
  for (const entry of tier.durations) {
    if (Math.abs(entry.seconds - seconds) < Math.abs(best.seconds - seconds)) best = entry;
  }
  return best.memberCredits;
}

module.exports = {
  breakdown,
  dressForProduction,
  drawImage,
  filmVideo,
  uploadedImage,
  assembleEpisode,
  videoPrice,
};
