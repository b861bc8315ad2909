"use strict";
// The drama price catalogue and the figures derived from it: the quality tiers,
// the per-action prices and what a first episode costs.

function durations(base) {
  return [
    { seconds: 5, credits: base, memberCredits: Math.round(base * 0.8) },
    { seconds: 10, credits: base * 2, memberCredits: Math.round(base * 1.6) },
  ];
}

// Prices a test set through the control port, laid over the catalogue's own
// (an action's entry, or a tier's 5- and 10-second video prices).
let overrides = { actions: {}, tiers: {} };

/** Replaces the catalogue's prices named in `changes`; null puts the catalogue's back. */
function setPriceOverrides(changes) {
  overrides = {
    actions: { ...(changes && changes.actions) },
    tiers: { ...(changes && changes.tiers) },
  };
}

function overridden(catalogue) {
  for (const [name, price] of Object.entries(overrides.actions)) {
    if (catalogue.actions[name]) Object.assign(catalogue.actions[name], price);
  }
  for (const tier of catalogue.tiers) {
    const base = overrides.tiers[tier.tier];
    if (base) tier.durations = durations(base);
  }
  return catalogue;
}

function priceCatalogue() {
  return overridden({
    tiers: [
      {
        tier: "standard",
        provider: "standard",
        resolution: "480p",
        businessResolution: "480p",
        allowsRealPerson: false,
        durations: durations(12),
      },
      {
        tier: "hd",
        provider: "standard",
        resolution: "720p",
        businessResolution: "720p",
        allowsRealPerson: true,
        durations: durations(20),
      },
      {
        tier: "cinema",
        provider: "standard",
        resolution: "1080p",
        businessResolution: "1080p",
        allowsRealPerson: true,
        durations: durations(35),
      },
    ],
    memberDiscount: 0.8,
    actions: {
      script: { credits: 30, memberCredits: 24 },
      outline: { credits: 10, memberCredits: 8 },
      boardImage: { credits: 4, memberCredits: 3 },
      boardImageHq: { credits: 8, memberCredits: 6 },
      characterImage: { credits: 6, memberCredits: 5 },
      rewrite: { credits: 12, memberCredits: 10 },
      restyle: { credits: 6, memberCredits: 5 },
    },
  });
}

const SHOTS = { flash: 3, short: 4, standard: 8, long: 14, epic: 20 };

// The cost of a new project's first episode: the charge at the start (the
// outline for a one-path story, else the script) and, for a branching story,
// the frame and the 5-second video of every shot its length names, as they are
// charged later (the story's characters come with their portraits).
function firstEpisodeCost({ mode, episodeLength, videoResolution }) {
  const catalogue = priceCatalogue();
  const { actions } = catalogue;
  const startStep = mode === "oneshot" ? "outline" : "script";
  const breakdown = [
    {
      step: startStep,
      credits: actions[startStep].memberCredits,
      unitList: actions[startStep].credits,
      count: 1,
    },
  ];
  if (mode !== "oneshot") {
    const tier =
      catalogue.tiers.find((t) => t.businessResolution === videoResolution) || catalogue.tiers[0];
    const video = tier.durations[0];
    const shots = SHOTS[episodeLength] || SHOTS.standard;
    const entry = (step, price, count) => ({
      step,
      credits: price.memberCredits * count,
      unitList: price.credits,
      count,
    });
    breakdown.push(entry("boardImage", actions.boardImage, shots), entry("video", video, shots));
  }
  const sum = (list, field) =>
    list.reduce((n, e) => n + (field === "credits" ? e.credits : e.unitList * e.count), 0);
  return {
    now: {
      estimate: breakdown[0].credits,
      listEstimate: breakdown[0].unitList,
    },
    full:
      mode === "oneshot"
        ? null
        : {
            estimate: sum(breakdown, "credits"),
            listEstimate: sum(breakdown, "list"),
          },
    breakdown,
  };
}

/** The price of writing the scripts of an outline's episodes, and the key of its quote. */
function scriptsPrice(project, episodes) {
  return {
    key: `scripts:${project.id}:${episodes}`,
    price: priceCatalogue().actions.script.memberCredits * episodes,
  };
}

module.exports = { priceCatalogue, firstEpisodeCost, scriptsPrice, setPriceOverrides, SHOTS };
