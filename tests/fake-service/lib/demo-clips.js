"use strict";
// The videos the fake service makes: wordless one-second clips, one per demo
// palette and aspect ratio, generated once by scripts/generate-demo-clips.sh into a folder of
// the build (the test CA's neighbour `fake-service-media`; in-process tests a
// temporary folder), then strung together into shot videos and final cuts of
// the length they stand for.
const crypto = require("node:crypto");
const fs = require("node:fs");
const os = require("node:os");
const path = require("node:path");
const { execFileSync } = require("node:child_process");
const { joinMp4 } = require("./mp4");

const ROOT = path.join(__dirname, "..", "..", "..");
const SCRIPT = path.join(ROOT, "scripts", "generate-demo-clips.sh");
const SOURCES = [SCRIPT, path.join(ROOT, "tools", "run_media_pipeline.cpp")];
const PALETTES = ["night", "rain", "ember", "jade", "dawn"];
const STAMP = "stamp";

let folder = path.join(os.tmpdir(), "sorvanta-fake-service-media");
const segments = new Map();

/** The folder a service started for a build keeps its clips in. */
function mediaDirFor(caDir) {
  return path.join(path.dirname(path.resolve(caDir)), "fake-service-media");
}

function recipe() {
  const hash = crypto.createHash("sha256");
  for (const file of SOURCES) hash.update(fs.readFileSync(file));
  return hash.digest("hex");
}

function ready(dir, stamp) {
  try {
    return fs.readFileSync(path.join(dir, STAMP), "utf8") === stamp;
  } catch {
    return false;
  }
}

/** Makes the clips in `dir` unless they are there from the same recipe. Several
 * services may start at once: each makes its own copy and the first one in place wins. */
function ensureDemoClips(dir) {
  const stamp = recipe();
  if (ready(dir, stamp)) return;
  const work = `${dir}.${process.pid}-${Date.now()}`;
  try {
    execFileSync("bash", [SCRIPT, work], { stdio: ["ignore", "ignore", "inherit"] });
    fs.writeFileSync(path.join(work, STAMP), stamp);
    if (!ready(dir, stamp)) {
      fs.rmSync(dir, { recursive: true, force: true });
      fs.renameSync(work, dir);
    }
  } catch (error) {
    if (!ready(dir, stamp))
      throw new Error(`the demo clips could not be made: ${error.message}`, { cause: error });
  } finally {
    fs.rmSync(work, { recursive: true, force: true });
  }
}

/** Where the clips are read from, made there at first use when missing. */
function useMediaDir(dir) {
  folder = dir;
  segments.clear();
}

function segment(palette, shape) {
  const name = `segment-${palette}-${shape}.mp4`;
  if (!segments.has(name)) {
    ensureDemoClips(folder);
    segments.set(name, fs.readFileSync(path.join(folder, name)));
  }
  return segments.get(name);
}

/** The palette of a shot's video, by its place in the list (any whole number). */
function paletteAt(index) {
  return PALETTES[((index % PALETTES.length) + PALETTES.length) % PALETTES.length];
}

/** A video of whole seconds (at least one a part) in the project's aspect ratio
 * ("16:9", else 9:16): parts of {palette index, seconds}, in order. */
function demoVideo(parts, ratio) {
  const shape = ratio === "16:9" ? "16x9" : "9x16";
  const pieces = parts.flatMap(({ palette, seconds }) =>
    Array(Math.max(1, Math.round(seconds))).fill(segment(paletteAt(palette), shape)),
  );
  return joinMp4(pieces);
}

module.exports = { demoVideo, ensureDemoClips, mediaDirFor, useMediaDir };
