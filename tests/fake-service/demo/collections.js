"use strict";
// The demo user's collections, with two of the seeded dramas filed in them
// (the finished shorts name their own collection).

const { DEMO_USER } = require("./account");

function demoCollections() {
  return [
    {
      id: 801,
      title: "Night Trains",
      defaults: {
        stylePrompt: "rain-soaked neon, quiet platforms",
        artStyle: "cinematic",
        videoRatio: "9:16",
      },
      coverUrl: "",
      updatedAt: "2026-12-15T08:00:00.000Z",
    },
    {
      id: 802,
      title: "Tea Country Sagas",
      defaults: {
        stylePrompt: "misty hills, warm lantern light",
        artStyle: "watercolor",
        videoRatio: "16:9",
      },
      coverUrl: "",
      updatedAt: "2026-12-12T08:00:00.000Z",
    },
    {
      id: 803,
      title: "Small Kindnesses",
      defaults: { stylePrompt: "warm window light, handheld close-ups" },
      coverUrl: "",
      updatedAt: "2026-12-10T08:00:00.000Z",
    },
  ];
}

function seedCollections(state) {
  state.collections.push(...demoCollections().map((c) => ({ userId: DEMO_USER, ...c })));
  const file = { 301: 801, 302: 802 };
  for (const project of state.projects) {
    if (file[project.id]) project.collectionId = file[project.id];
  }
}

module.exports = { seedCollections };
