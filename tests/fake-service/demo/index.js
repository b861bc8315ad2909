"use strict";
// The demo's data, laid over the empty state the route modules seed: the demo
// user's projects in several stages, finished dramas and shorts with their
// media, cast, collections, clips and account history. The order matters: the
// file host and every list exist before it runs; dramas exist before they are
// dressed and filed.
const { seedProjects } = require("./projects");
const { demoCast, freeCast } = require("./cast");
const { seedClips } = require("./clips");
const { seedCollections } = require("./collections");
const { seedAccount, DEMO_USER, FREE_USER } = require("./account");
const { seedShorts } = require("./shorts");
const { seedStudio } = require("./studio");
const { seedFinished } = require("./finished");

function seedAcademy(state) {
  state.academyProgress.set(
    DEMO_USER,
    new Map([
      ["hook-first-three-seconds", { completedAt: "2026-12-02T09:14:00Z", progressPct: 100 }],
    ]),
  );
  state.academyLabUsed.set(DEMO_USER, 4);
}

function seedDemo(state) {
  seedProjects(state);
  state.cast.unshift(
    ...demoCast().map((c) => ({ ...c, userId: DEMO_USER })),
    ...freeCast().map((c) => ({ ...c, userId: FREE_USER })),
  );
  seedClips(state);
  seedCollections(state);
  seedAccount(state);
  seedAcademy(state);
  seedShorts(state);
  seedStudio(state);
  seedFinished(state);
}

module.exports = { seedDemo };
