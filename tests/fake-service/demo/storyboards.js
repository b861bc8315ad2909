"use strict";
// An episode's storyboard: broken down from its script when the script is
// written, drawn and filmed shot by shot, with every image and video kept as a
// version. Media are stored on the object-storage host so that the page shows
// real pictures and saves real files.
const { scene, storeSvg } = require("./art");
const { priceCatalogue, SHOTS } = require("../lib/prices");
const { spokenLine } = require("../lib/story-texts");
const { shortened } = require("../lib/text-limits");
const { demoVideo } = require("../lib/demo-clips");

const palettes = ["night", "rain", "ember", "jade", "dawn"];
const motifs = ["train", "rain", "harbor", "hills"];
const framings = ["establishing", "wide", "medium", "medium_closeup", "closeup", "detail"];
const DEFAULT_SHOT_SECONDS = 5;

/** Lines of a script that become shots: headings and blank lines are left out. */
function scriptBeats(content) {
  return String(content || "")
    .split(/\r?\n/)
    .map((line) => line.trim())
    .filter((line) => line && !/^(INT|EXT)\./.test(line));
}

// "Name: words" or "名前：言葉": a speaker of a few words (no digits, so that
// headings like "Episode 1: …" stay narration) and what they say.
const SPEAKER = /^([^\d:：.!?。！？]{1,30})[:：]\s*(.+)$/u;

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
      // A short script's beats come round again as extra shots, without their lines.
      dialogueLines: i < beats.length ? dialogueOf(beat, plan.names) : [],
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
  const svg = scene({
    ...look,
    ratio: ratioOf(state, board.episodeId),
    seed: board.id * 7 + version + (hd ? 100 : 0),
  });
  const url = storeSvg(state, `board-${board.id}-v${version}.svg`, svg);
  addVersion(state, board, "image", url, source);
  board.imageStatus = "done";
  board.imageProgress = null;
  board.userUploaded = source === "upload";
}

/** The aspect ratio of the project an episode belongs to ("16:9" or "9:16"). */
function ratioOf(state, episodeId) {
  const episode = state.episodes.find((e) => e.id === episodeId);
  const project = episode && state.projects.find((p) => p.id === episode.projectId);
  return project && project.videoRatio === "16:9" ? "16:9" : "9:16";
}

function shotSeconds(board) {
  return board.durationSec || DEFAULT_SHOT_SECONDS;
}

/** The look of a shot's active video: each new version takes the next palette. */
function videoPalette(board) {
  const active = (board.videoVersions || []).find((v) => v.isActive);
  return board.id + (active ? active.versionNo : 1);
}

/** Finishes a shot's video: a wordless clip as long as the shot, stored under its own name. */
function filmVideo(state, board) {
  const version = (board.videoVersions || []).length + 1;
  const url = state.storeFile(
    `shot-${board.id}-v${version}.mp4`,
    "video/mp4",
    demoVideo(
      [{ palette: board.id + version, seconds: shotSeconds(board) }],
      ratioOf(state, board.episodeId),
    ),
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

const clock = (seconds, decimal) => {
  const ms = Math.round(seconds * 1000);
  const two = (n) => String(n).padStart(2, "0");
  const hours = Math.floor(ms / 3600000);
  const minutes = Math.floor(ms / 60000) % 60;
  const secs = Math.floor(ms / 1000) % 60;
  return `${two(hours)}:${two(minutes)}:${two(secs)}${decimal}${String(ms % 1000).padStart(3, "0")}`;
};

/** The episode's spoken lines with their times: each shot's lines share the
 * shot's time on screen, shots following one another in order. */
function subtitleCues(boards) {
  let start = 0;
  return boards.flatMap((board) => {
    const seconds = shotSeconds(board);
    const lines = (board.dialogueLines || []).filter((line) => line && line.text);
    const from = start;
    start += seconds;
    return lines.map((line, i) => ({
      start: from + (seconds * i) / lines.length,
      end: from + (seconds * (i + 1)) / lines.length,
      text: line.text,
    }));
  });
}

/** The cues as WebVTT and as SubRip (an episode without lines has a WebVTT file without cues). */
function subtitleFiles(cues) {
  const vtt = cues.map((c) => `${clock(c.start, ".")} --> ${clock(c.end, ".")}\n${c.text}`);
  const srt = cues.map(
    (c, i) => `${i + 1}\n${clock(c.start, ",")} --> ${clock(c.end, ",")}\n${c.text}`,
  );
  return {
    vtt: `${["WEBVTT", ...vtt].join("\n\n")}\n`,
    srt: srt.length ? `${srt.join("\n\n")}\n` : "",
  };
}

/** The assembled episode: its shots' videos one after another, and its lines as subtitles. */
function assembleEpisode(state, episode, options) {
  const boards = [...episode.storyboards].sort((a, b) => a.boardNo - b.boardNo);
  const version = (episode.assemblyVersion = (episode.assemblyVersion || 0) + 1);
  const name = `episode-${episode.id}-cut-${version}.mp4`;
  episode.assembledVideoUrl = state.storeFile(
    name,
    "video/mp4",
    demoVideo(
      boards.map((b) => ({ palette: videoPalette(b), seconds: shotSeconds(b) })),
      ratioOf(state, episode.id),
    ),
  );
  const files =
    options && options.subtitles === false
      ? { vtt: "", srt: "" }
      : subtitleFiles(subtitleCues(boards));
  episode.subtitleVtt = files.vtt;
  episode.subtitleSrt = files.srt;
  episode.assembledDurationSec = boards.reduce((n, b) => n + shotSeconds(b), 0);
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
