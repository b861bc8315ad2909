"use strict";
// A project's story characters: edit, delete and redraw a portrait, which
// finishes after a few detail reads. Reference photos arrive through the
// upload route of files.js.
const { schedule } = require("../lib/progress");
const { portrait, storeSvg } = require("../demo/art");
const {
  characterOf,
  ownProject,
  notFound,
  ledgerItem,
  notEnoughCredits,
  isText,
} = require("../lib/drama");
const { charge } = require("../lib/balance");

const PORTRAIT_PRICE = 5;
const genders = ["male", "female", "neutral"];
const ages = ["teen", "youth", "adult", "mid", "senior"];
const voices = [
  "deep_magnetic",
  "bright_clear",
  "husky",
  "gentle_soft",
  "lazy_calm",
  "cold_distant",
  "sweet_playful",
  "powerful",
];
const looks = [
  { palette: "dawn", hair: "#2a1a14", skin: "#e2b48f", coat: "#34455e" },
  { palette: "jade", hair: "#5b3a21", skin: "#f0c9a4", coat: "#7a2e2e" },
  { palette: "night", hair: "#c9c4bd", skin: "#d9a77f", coat: "#2e3b2f" },
  { palette: "ember", hair: "#101010", skin: "#c98f64", coat: "#4c3a66" },
];

function editProblem(body) {
  if (!isText(body.name, 64)) return "name must be 1 to 64 characters";
  if (typeof body.description !== "string" || [...body.description].length > 600) {
    return "description must be at most 600 characters";
  }
  if (!genders.includes(body.gender)) return "gender must be male, female or neutral";
  if (body.age !== undefined && !ages.includes(body.age)) return "unknown age";
  if (body.voiceId !== null && body.voiceId !== undefined && !voices.includes(body.voiceId)) {
    return "unknown voice";
  }
  return null;
}

module.exports = (service) => {
  service.route("PUT", "/v1/tobrel/drama/character/:id", (ctx) => {
    const character = characterOf(ctx);
    if (!character) return notFound(ctx, "Character");
    const body = ctx.json || {};
    const problem = editProblem(body);
    if (problem) return ctx.fail(40000, problem, 400);
    const looksChanged =
      body.description.trim() !== (character.description || "") ||
      body.gender !== (character.gender || "neutral") ||
      (body.age !== undefined && body.age !== character.age);
    character.name = body.name.trim();
    character.description = body.description.trim();
    character.gender = body.gender;
    if (body.age !== undefined) character.age = body.age;
    character.voiceId = body.voiceId ?? null;
    const portraitStale = looksChanged && character.imageStatus === "done" && !!character.imageUrl;
    return ctx.ok({ portraitStale });
  });

  service.route("DELETE", "/v1/tobrel/drama/character/:id", (ctx) => {
    const character = characterOf(ctx);
    if (!character) return notFound(ctx, "Character");
    ctx.state.characters = ctx.state.characters.filter((c) => c !== character);
    return ctx.ok(null);
  });

  service.route("POST", "/v1/tobrel/drama/character/:id/regenerate", (ctx) => {
    const character = characterOf(ctx);
    if (!character) return notFound(ctx, "Character");
    if (character.imageStatus === "pending") {
      return ctx.fail(40904, "A portrait is already being drawn", 409);
    }
    const prompt = ctx.json && ctx.json.prompt;
    if (prompt !== undefined && !isText(prompt, 600)) {
      return ctx.fail(40000, "prompt must be 1 to 600 characters", 400);
    }
    const project = ownProject(ctx, character.projectId);
    const item = ledgerItem(project, "portrait", character.name);
    if (!charge(ctx.state, ctx.user, PORTRAIT_PRICE, item)) return notEnoughCredits(ctx);
    character.imageStatus = "pending";
    character.redraws = (character.redraws || 0) + 1;
    schedule(ctx.state, character.projectId, [
      {
        afterReads: 3,
        apply: (state) => {
          const look = looks[(character.id + character.redraws) % looks.length];
          character.imageUrl = storeSvg(
            state,
            `portrait-${character.id}-${character.redraws}.svg`,
            portrait(look),
          );
          character.imageStatus = "done";
          character.source = "ai";
        },
      },
    ]);
    return ctx.ok({ imageStatus: "pending" });
  });
};
