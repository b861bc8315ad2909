"use strict";
// The videos the service makes: shot videos as long as their shots, final cuts
// as long as the episode (its shots one after another), made from the
// generated wordless clips, and subtitles that are the episode's lines at
// their times.
const test = require("node:test");
const assert = require("node:assert/strict");
const fs = require("node:fs");
const path = require("node:path");
const { FakeService } = require("../lib/service");
const { joinMp4, readMp4, mp4Seconds } = require("../lib/mp4");
const { assembleEpisode, drawImage, filmVideo } = require("../demo/storyboards");

const SHOWCASE = path.join(__dirname, "..", "demo", "media");

function started() {
  const service = new FakeService({ demo: true });
  service.loadRoutes(path.join(__dirname, "..", "routes"));
  service.start();
  return service;
}

const stored = (state, url) =>
  state.fileStore.get(decodeURIComponent(url.split("/files/").pop())).data;

/** An episode of shots [seconds, lines], in a project of that aspect ratio when one is named. */
function episodeWith(state, shots, videoRatio) {
  const episodeId = state.newId();
  if (videoRatio) {
    const projectId = state.newId();
    state.projects.push(/** @type {any} */ ({ id: projectId, videoRatio }));
    state.episodes.push(/** @type {any} */ ({ id: episodeId, projectId }));
  }
  return {
    id: episodeId,
    storyboards: shots.map(([durationSec, dialogueLines], i) => ({
      id: state.newId(),
      episodeId,
      boardNo: i + 1,
      durationSec,
      dialogueLines,
      videoVersions: [],
    })),
  };
}

test("a final cut is its shots one after another, as long as the episode", () => {
  const { state } = started();
  const episode = episodeWith(state, [
    [5, []],
    [10, [{ speaker: "Mara", text: "You kept the letter." }]],
    [3, []],
  ]);
  for (const board of episode.storyboards) {
    filmVideo(state, board);
    assert.equal(mp4Seconds(stored(state, board.videoUrl)), board.durationSec);
  }
  assembleEpisode(state, episode, {});
  assert.equal(episode.assembledDurationSec, 18);
  const cut = stored(state, episode.assembledVideoUrl);
  assert.equal(mp4Seconds(cut), 18);
  const showcase = fs.readdirSync(SHOWCASE).filter((name) => name.endsWith(".mp4"));
  for (const name of showcase) {
    assert.notDeepEqual(
      fs.readFileSync(path.join(SHOWCASE, name)).subarray(0, 4096),
      cut.subarray(0, 4096),
      name,
    );
  }
  // Each shot's look carries into the cut: its first frame is the shot video's first frame.
  const frames = readMp4(cut).tracks.find((t) => t.handler === "vide").samples;
  const second = readMp4(stored(state, episode.storyboards[1].videoUrl)).tracks.find(
    (t) => t.handler === "vide",
  ).samples;
  const at = frames.findIndex((f) => f.data.equals(second[0].data));
  assert.ok(at > 0 && frames.slice(0, at).length / 12 === 5, `second shot starts at frame ${at}`);

  // The demo's finished episodes were assembled the same way.
  for (const seeded of state.episodes.filter((e) => e.assembledVideoUrl)) {
    assert.equal(mp4Seconds(stored(state, seeded.assembledVideoUrl)), seeded.assembledDurationSec);
  }
});

test("shot videos and final cuts take the project's aspect ratio", () => {
  const { state } = started();
  for (const [ratio, size] of [
    ["9:16", [360, 640]],
    ["16:9", [640, 360]],
  ]) {
    const episode = episodeWith(state, [[2, []]], ratio);
    filmVideo(state, episode.storyboards[0]);
    assembleEpisode(state, episode, {});
    for (const url of [episode.storyboards[0].videoUrl, episode.assembledVideoUrl]) {
      const video = readMp4(stored(state, url)).tracks.find((t) => t.handler === "vide");
      assert.deepEqual([video.width, video.height], size, ratio);
    }
    drawImage(state, episode.storyboards[0]);
    const frame = stored(state, episode.storyboards[0].imageUrl).toString("utf8");
    assert.match(frame, new RegExp(`viewBox="0 0 ${size[0] * 1.5} ${size[1] * 1.5}"`), ratio);
  }
});

test("the file host serves a final cut in the byte ranges a player asks for", async () => {
  const service = started();
  const { state } = service;
  const episode = episodeWith(state, [[3, []]]);
  filmVideo(state, episode.storyboards[0]);
  assembleEpisode(state, episode, {});
  const cut = stored(state, episode.assembledVideoUrl);
  const { host, pathname } = new URL(episode.assembledVideoUrl);
  const read = (range) =>
    service.routeReply(
      { method: "GET", headers: range ? { range } : {} },
      host,
      pathname,
      Buffer.alloc(0),
    );
  const bytes = (reply) => Buffer.from(reply.bodyBase64 || "", "base64");
  const whole = await read();
  assert.equal(whole.status, 200);
  assert.deepEqual(bytes(whole), cut);
  const rest = await read("bytes=1000-");
  assert.equal(rest.status, 206);
  assert.equal(rest.headers["content-range"], `bytes 1000-${cut.length - 1}/${cut.length}`);
  assert.deepEqual(bytes(rest), cut.subarray(1000));
  assert.equal((await read(`bytes=${cut.length}-`)).status, 416);
});

test("subtitles are the episode's lines at the times their shots are on screen", () => {
  const { state } = started();
  const episode = episodeWith(state, [
    [5, []],
    [
      10,
      [
        { speaker: "Mara", text: "You kept the letter." },
        { speaker: "Jun", text: "I kept all of them." },
      ],
    ],
    [5, [{ speaker: "真央", text: "夜明けまでに決めて。" }]],
  ]);
  for (const board of episode.storyboards) filmVideo(state, board);
  assembleEpisode(state, episode, { subtitles: true });
  assert.equal(
    episode.subtitleVtt,
    [
      "WEBVTT",
      "00:00:05.000 --> 00:00:10.000\nYou kept the letter.",
      "00:00:10.000 --> 00:00:15.000\nI kept all of them.",
      "00:00:15.000 --> 00:00:20.000\n夜明けまでに決めて。",
    ].join("\n\n") + "\n",
  );
  assert.equal(
    episode.subtitleSrt,
    [
      "1\n00:00:05,000 --> 00:00:10,000\nYou kept the letter.",
      "2\n00:00:10,000 --> 00:00:15,000\nI kept all of them.",
      "3\n00:00:15,000 --> 00:00:20,000\n夜明けまでに決めて。",
    ].join("\n\n") + "\n",
  );

  assembleEpisode(state, episode, { subtitles: false });
  assert.deepEqual([episode.subtitleVtt, episode.subtitleSrt], ["", ""]);

  // Without lines to say, the file holds no cues.
  for (const board of episode.storyboards) board.dialogueLines = [];
  assembleEpisode(state, episode, {});
  assert.deepEqual([episode.subtitleVtt, episode.subtitleSrt], ["WEBVTT\n", ""]);
});

test("joined clips keep every frame, a key frame where each begins, and sound no longer than the picture", () => {
  const { state } = started();
  const board = episodeWith(state, [[2, []]]).storyboards[0];
  filmVideo(state, board);
  const clip = stored(state, board.videoUrl);
  const joined = readMp4(joinMp4([clip, clip, clip]));
  const one = readMp4(clip);
  const video = (m) => m.tracks.find((t) => t.handler === "vide");
  const sound = (m) => m.tracks.find((t) => t.handler === "soun");
  assert.equal(video(joined).samples.length, 3 * video(one).samples.length);
  const n = video(one).samples.length;
  assert.deepEqual(
    video(joined).samples.flatMap((s, i) => (s.sync && i % n === 0 ? [i] : [])),
    [0, n, 2 * n],
  );
  const seconds = (t) => t.samples.reduce((sum, s) => sum + s.duration, 0) / t.timescale;
  assert.equal(seconds(video(joined)), 6);
  assert.ok(seconds(sound(joined)) <= 6 && seconds(sound(joined)) > 5.9);
});
