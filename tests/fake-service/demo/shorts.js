"use strict";
// The demo's finished shorts, filed in its collections: one episode each, with
// frames, filmed shots, a final cut and a cover. Runs after the file host is
// seeded, so the pictures and videos can be stored.
const { project } = require("./projects");
const { scene, storeSvg } = require("./art");
const { assembleEpisode, filmVideo } = require("./storyboards");

const shorts = [
  {
    id: 321,
    collectionId: 801,
    title: "Platform Nine at Midnight",
    synopsis:
      "A stranger leaves the same umbrella on the last train every night until Wen follows it home.",
    look: { palette: "night", motif: "train" },
    scenes: ["Empty platform", "Last carriage", "Station stairs"],
  },
  {
    id: 322,
    collectionId: 801,
    title: "The Umbrella Exchange",
    synopsis:
      "Two commuters swap umbrellas by mistake and spend a week of rain trying to swap back.",
    look: { palette: "rain", motif: "rain" },
    scenes: ["Ticket gate", "Rainy crossing", "Café window"],
  },
  {
    id: 323,
    collectionId: 802,
    title: "First Flush",
    synopsis:
      "At dawn, the youngest picker tastes the season's first leaves and knows the harvest is saved.",
    look: { palette: "jade", motif: "hills", ratio: "16:9" },
    scenes: ["Misty terraces", "Drying racks", "Lantern gate"],
  },
  {
    id: 324,
    collectionId: 803,
    title: "Bread for the Night Shift",
    synopsis:
      "A baker leaves warm loaves at the hospital door, and one nurse finally waits to say thank you.",
    look: { palette: "ember", motif: "bakery" },
    scenes: ["Oven glow", "Hospital steps", "Sunrise bench"],
  },
];

function shortFilm(state, short, age) {
  const ratio = short.look.ratio || "9:16";
  const record = project(short.id, short.title, "completed", {
    synopsis: short.synopsis,
    storyFormat: "standalone",
    episodeCount: 1,
    videoRatio: ratio,
    collectionId: short.collectionId,
    updatedAt: new Date(Date.UTC(2026, 11, 16 - age, 18, 10)).toISOString(),
  });
  record.coverUrl = storeSvg(
    state,
    `cover-${short.id}.svg`,
    scene({ ...short.look, seed: short.id }),
  );
  const episodeId = short.id * 10 + 1;
  const episode = {
    id: episodeId,
    projectId: short.id,
    episodeNo: 1,
    title: short.title,
    synopsis: short.synopsis,
    content: `${short.title.toUpperCase()}\n\n${short.scenes.map((where) => `${where}.`).join("\n")}\n\n${short.synopsis}`,
    status: "done",
    step: 4,
    stepState: "done",
    stepProgress: { done: short.scenes.length, total: short.scenes.length },
    contentDirty: false,
    storyboards: short.scenes.map((where, i) => {
      const id = episodeId * 10 + i + 1;
      return {
        id,
        episodeId,
        boardNo: i + 1,
        scene: where,
        videoDesc: `${where}: slow push-in, soft ambient sound.`,
        dialogueLines: [],
        durationSec: 5,
        imageStatus: "done",
        videoStatus: "pending",
        imageUrl: storeSvg(state, `board-${id}.svg`, scene({ ...short.look, seed: id })),
        videoUrl: "",
        starred: i === 0,
      };
    }),
  };
  for (const board of episode.storyboards) filmVideo(state, board);
  assembleEpisode(state, episode);
  state.projects.push(record);
  state.episodes.push(episode);
}

function seedShorts(state) {
  shorts.forEach((short, i) => shortFilm(state, short, i + 1));
}

module.exports = { seedShorts };
