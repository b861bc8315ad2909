"use strict";
// The demo user's quick clip history: finished clips and one that failed.
const { mediaUrl } = require("../lib/showcase-media");

function finishedClips() {
  const finished = (id, prompt, daysAgo) => ({
    id,
    userId: 1001,
    type: "image_to_video",
    status: 2,
    progress: 100,
    prompt,
    inputUrl: mediaUrl("cast-mira.jpg"),
    duration: 5,
    ratio: "9:16",
    credits: 10,
    resultUrl: mediaUrl("clip-result.mp4"),
    thumbnailUrl: mediaUrl("clip-result.jpg"),
    errorMessage: "",
    createdAt: new Date(Date.UTC(2026, 11, 16 - daysAgo, 18, 5)).toISOString(),
    startedAt: 0,
  });
  return [
    finished(801, "Mira walks out of the rain into a neon-lit diner and smiles at the camera.", 1),
    finished(802, "Biscuit the corgi steals a croissant and runs across the kitchen.", 3),
  ];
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
    resultUrl: status === 2 ? mediaUrl(`${media}.mp4`) : null,
    thumbnailUrl: status === 2 ? mediaUrl(`${media}.jpg`) : null,
    errorMessage: status === -1 ? "The video model could not keep the face consistent." : "",
    createdAt: new Date(Date.UTC(2026, 11, 16 - daysAgo, 20, 40)).toISOString(),
    startedAt: 0,
  });
  return [
    clip(
      803,
      "SCENE 2: rooftop\n[shot 1] 远景, two friends share an umbrella on a rainy rooftop.",
      "clip-rooftop-rain",
      2,
      2,
    ),
    clip(
      804,
      "A cat in a chef's hat flips a pancake and bows to the camera.",
      "clip-cat-chef",
      2,
      4,
    ),
    clip(
      805,
      "Neon runner dashes through a night market, lanterns streaking past.",
      "clip-neon-dash",
      -1,
      5,
    ),
    clip(806, "Grandma blows out ninety candles while the family sings.", "clip-birthday", 2, 6),
  ];
}

function seedClips(state) {
  state.clipTasks.push(...finishedClips(), ...demoClips());
  state.clipTasks.sort((a, b) => b.createdAt.localeCompare(a.createdAt));
}

module.exports = { seedClips };
