"use strict";
// Lookups and checks shared by the drama routes.

const tones = ["blaze", "still", "noir", "warm", "wild"];

function projectOf(ctx) {
  return ctx.state.projects.find((p) => String(p.id) === ctx.params.id) || null;
}

function characterOf(ctx) {
  return ctx.state.characters.find((c) => String(c.id) === ctx.params.id) || null;
}

const notFound = (ctx, what) => ctx.fail(40401, `${what} not found`, 404);

function touch(project) {
  project.updatedAt = new Date().toISOString();
}

/** Takes the price from the user's balance; false when it does not cover it. */
function charge(user, amount) {
  if (!user || typeof user.credits !== "number") return true;
  if (user.credits < amount) return false;
  user.credits -= amount;
  return true;
}

const notEnoughCredits = (ctx) =>
  ctx.fail(40201, "Not enough credits", 402, { reason: "insufficient_credits" });

const isText = (value, max) =>
  typeof value === "string" && value.trim() !== "" && [...value.trim()].length <= max;

module.exports = { tones, projectOf, characterOf, notFound, touch, charge, notEnoughCredits, isText };
