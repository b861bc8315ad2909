"use strict";
// Strings MP4 clips of one kind together without re-encoding: the shot videos
// and final cuts the fake service makes from its generated one-second clips.
// Reads the plain (unfragmented) layout the clips have; each clip starts on a
// key frame, so the samples can follow one another. Every clip's tracks must
// share their codec settings: the first clip's sample descriptions are kept.

/** The child boxes of buf[start, end): [{type, start, end, body}] (body: after the header). */
function boxesOf(buf, start = 0, end = buf.length) {
  const boxes = [];
  let at = start;
  while (at + 8 <= end) {
    let size = buf.readUInt32BE(at);
    let header = 8;
    if (size === 1) {
      size = Number(buf.readBigUInt64BE(at + 8));
      header = 16;
    } else if (size === 0) {
      size = end - at;
    }
    if (size < header || at + size > end) throw new Error("broken MP4 box");
    boxes.push({
      type: buf.toString("latin1", at + 4, at + 8),
      start: at,
      end: at + size,
      body: at + header,
    });
    at += size;
  }
  return boxes;
}

function child(buf, box, type) {
  const found = boxesOf(buf, box.body, box.end).find((b) => b.type === type);
  if (!found) throw new Error(`MP4 box ${type} missing`);
  return found;
}

/** Entries of a full box's table: count at body+4, then `width` 32-bit words each. */
function table(buf, box, width, skip = 0) {
  const count = buf.readUInt32BE(box.body + 4 + skip);
  const rows = [];
  for (let i = 0; i < count; i++) {
    const at = box.body + 8 + skip + i * width * 4;
    rows.push(Array.from({ length: width }, (_, k) => buf.readUInt32BE(at + k * 4)));
  }
  return rows;
}

function timescaleOf(buf, box) {
  return buf.readUInt32BE(box.body + (buf[box.body] === 1 ? 20 : 12));
}

function trackOf(buf, trak) {
  const mdia = child(buf, trak, "mdia");
  const minf = child(buf, mdia, "minf");
  const stbl = child(buf, minf, "stbl");
  const boxes = boxesOf(buf, stbl.body, stbl.end);
  const find = (type) => boxes.find((b) => b.type === type);
  if (find("ctts")) throw new Error("reordered frames are not supported");
  const durations = table(buf, find("stts"), 2).flatMap(([n, delta]) => Array(n).fill(delta));
  const stsz = find("stsz");
  const fixed = buf.readUInt32BE(stsz.body + 4);
  const sizes = fixed
    ? Array(buf.readUInt32BE(stsz.body + 8)).fill(fixed)
    : table(buf, stsz, 1, 4).map(([size]) => size);
  const stco = find("stco");
  const co64 = find("co64");
  const offsets = stco
    ? table(buf, stco, 1).map(([o]) => o)
    : table(buf, co64, 2).map(([hi, lo]) => hi * 2 ** 32 + lo);
  const runs = table(buf, find("stsc"), 3);
  const stss = find("stss");
  const sync = stss ? new Set(table(buf, stss, 1).map(([n]) => n - 1)) : null;
  const samples = [];
  offsets.forEach((chunkOffset, chunk) => {
    const run = runs.filter(([first]) => first <= chunk + 1).pop();
    let at = chunkOffset;
    for (let i = 0; i < (run ? run[1] : 0); i++) {
      const n = samples.length;
      samples.push({
        data: buf.subarray(at, at + sizes[n]),
        duration: durations[n],
        sync: sync ? sync.has(n) : true,
      });
      at += sizes[n];
    }
  });
  const handler = buf.toString(
    "latin1",
    child(buf, mdia, "hdlr").body + 8,
    child(buf, mdia, "hdlr").body + 12,
  );
  const media = boxesOf(buf, minf.body, minf.end).find(
    (b) => b.type === "vmhd" || b.type === "smhd",
  );
  const slice = (box) => buf.subarray(box.start, box.end);
  const tkhd = child(buf, trak, "tkhd");
  const sizeAt = tkhd.body + (buf[tkhd.body] === 1 ? 88 : 76);
  return {
    handler,
    // The picture's size (16.16 fixed point in the track header); 0 for sound.
    width: buf.readUInt32BE(sizeAt) / 65536,
    height: buf.readUInt32BE(sizeAt + 4) / 65536,
    timescale: timescaleOf(buf, child(buf, mdia, "mdhd")),
    raw: {
      tkhd: slice(child(buf, trak, "tkhd")),
      mdhd: slice(child(buf, mdia, "mdhd")),
      hdlr: slice(child(buf, mdia, "hdlr")),
      media: media ? slice(media) : Buffer.alloc(0),
      dinf: slice(child(buf, minf, "dinf")),
      stsd: slice(find("stsd")),
    },
    samples,
  };
}

/** A clip's movie timescale, its tracks and their samples. */
function readMp4(buf) {
  const top = boxesOf(buf);
  const moov = top.find((b) => b.type === "moov");
  if (!moov) throw new Error("MP4 without a movie box");
  const mvhd = child(buf, moov, "mvhd");
  return {
    ftyp: buf.subarray(top[0].start, top[0].end),
    mvhd: buf.subarray(mvhd.start, mvhd.end),
    timescale: timescaleOf(buf, mvhd),
    tracks: boxesOf(buf, moov.body, moov.end)
      .filter((b) => b.type === "trak")
      .map((trak) => trackOf(buf, trak)),
  };
}

function box(type, ...parts) {
  const body = Buffer.concat(parts);
  const head = Buffer.alloc(8);
  head.writeUInt32BE(body.length + 8, 0);
  head.write(type, 4, "latin1");
  return Buffer.concat([head, body]);
}

function fullBox(type, words, extra = []) {
  const head = Buffer.alloc(4 + words.length * 4);
  words.forEach((w, i) => head.writeUInt32BE(w, 4 + i * 4));
  return box(type, head, ...extra);
}

/** A copy of a header box (mvhd, tkhd, mdhd) with its duration replaced. */
function withDuration(raw, duration, at0, at1) {
  const copy = Buffer.from(raw);
  if (copy[8] === 1) copy.writeBigUInt64BE(BigInt(duration), 8 + at1);
  else copy.writeUInt32BE(duration, 8 + at0);
  return copy;
}

function runLength(values) {
  const runs = [];
  for (const v of values) {
    const last = runs[runs.length - 1];
    if (last && last[1] === v) last[0]++;
    else runs.push([1, v]);
  }
  return runs;
}

// A track's samples come in chunks, one per joined clip; `offsets` are where
// its chunks start in the file.
function sampleTable(track, offsets) {
  const samples = track.chunks.flat();
  const stts = runLength(samples.map((s) => s.duration));
  const syncs = samples.flatMap((s, i) => (s.sync ? [i + 1] : []));
  const perChunk = [];
  track.chunks.forEach((chunk, i) => {
    const last = perChunk[perChunk.length - 1];
    if (!last || last[1] !== chunk.length) perChunk.push([i + 1, chunk.length, 1]);
  });
  return box(
    "stbl",
    track.raw.stsd,
    fullBox("stts", [stts.length, ...stts.flat()]),
    ...(syncs.length === samples.length ? [] : [fullBox("stss", [syncs.length, ...syncs])]),
    fullBox("stsc", [perChunk.length, ...perChunk.flat()]),
    fullBox("stsz", [0, samples.length, ...samples.map((s) => s.data.length)]),
    fullBox("stco", [offsets.length, ...offsets]),
  );
}

const duration = (samples) => samples.reduce((n, s) => n + s.duration, 0);

/** The duration most of the samples have. */
function usualDuration(samples) {
  const counts = new Map();
  for (const s of samples) counts.set(s.duration, (counts.get(s.duration) || 0) + 1);
  return [...counts].sort((a, b) => b[1] - a[1])[0][0];
}

function movie(first, tracks, offsets) {
  const seconds = (t) => duration(t.chunks.flat()) / t.timescale;
  const longest = Math.max(...tracks.map(seconds));
  const traks = tracks.map((t, i) =>
    box(
      "trak",
      withDuration(t.raw.tkhd, Math.round(seconds(t) * first.timescale), 20, 28),
      box(
        "mdia",
        withDuration(t.raw.mdhd, duration(t.chunks.flat()), 16, 24),
        t.raw.hdlr,
        box("minf", t.raw.media, t.raw.dinf, sampleTable(t, offsets[i])),
      ),
    ),
  );
  return box(
    "moov",
    withDuration(first.mvhd, Math.round(longest * first.timescale), 16, 24),
    ...traks,
  );
}

/** One clip of the given clips played one after another. Each clip's other
 * tracks (its sound) end where its video ends, so that they stay together;
 * the tracks' chunks alternate clip by clip, as players reading the file from
 * the start need. */
function joinMp4(buffers) {
  const clips = buffers.map(readMp4);
  const first = clips[0];
  const tracks = first.tracks.map((t) => ({ ...t, chunks: [] }));
  for (const clip of clips) {
    const video = clip.tracks.find((t) => t.handler === "vide");
    const length = video ? duration(video.samples) / video.timescale : Infinity;
    clip.tracks.forEach((t, i) => {
      // A clip's sound starts and ends on part frames (the encoder's delay is
      // taken off the first and last packet's durations), yet a decoder makes a
      // whole frame of each packet: once clips follow one another, every packet
      // lasts a whole frame.
      const frame = t === video ? 0 : usualDuration(t.samples);
      const chunk = [];
      let time = 0;
      for (const sample of t.samples) {
        if (time / t.timescale >= length - 1e-9) break;
        const timed = frame ? { ...sample, duration: frame } : sample;
        chunk.push(timed);
        time += timed.duration;
      }
      tracks[i].chunks.push(chunk);
    });
  }
  // The movie box's size does not depend on the offsets it holds.
  const placeholder = tracks.map((t) => t.chunks.map(() => 0));
  let at = first.ftyp.length + movie(first, tracks, placeholder).length + 8;
  const offsets = tracks.map(() => /** @type {number[]} */ ([]));
  const data = [];
  clips.forEach((_, c) => {
    tracks.forEach((t, i) => {
      offsets[i].push(at);
      for (const sample of t.chunks[c]) {
        data.push(sample.data);
        at += sample.data.length;
      }
    });
  });
  return Buffer.concat([first.ftyp, movie(first, tracks, offsets), box("mdat", ...data)]);
}

/** A clip's length in seconds: its longest track's. */
function mp4Seconds(buf) {
  const { tracks } = readMp4(buf);
  return Math.max(
    ...tracks.map((t) => t.samples.reduce((n, s) => n + s.duration, 0) / t.timescale),
  );
}

module.exports = { joinMp4, readMp4, mp4Seconds };
