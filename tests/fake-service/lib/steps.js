"use strict";
// An episode's place on the production strip (1 script, 2 frames, 3 filming,
// 4 final cut) follows its work the way the service's workers move it: a step
// runs while its media are being made, is done when every shot has them and
// waits for the user when some shots came back without.

function setStep(episode, step, stepState, done, total) {
  Object.assign(episode, { step, stepState, stepProgress: { done, total } });
}

function settleStep(episode) {
  const boards = episode.storyboards || [];
  const total = boards.length;
  const made = (key) => boards.filter((b) => b[key] === "done").length;
  const pending = (key) => boards.some((b) => b[key] === "pending");
  if (episode.status === "generating") return setStep(episode, 1, "running", 0, 1);
  // A failed script, or one not yet broken into shots, keeps its place.
  if (episode.status !== "done" || total === 0) return undefined;
  const assembly = episode.assemblyStatus;
  if (assembly === "pending" || assembly === "processing")
    return setStep(episode, 4, "running", 0, 1);
  if (assembly === "done" && episode.assembledVideoUrl) return setStep(episode, 4, "done", 1, 1);
  const images = made("imageStatus");
  const videos = made("videoStatus");
  if (pending("imageStatus")) return setStep(episode, 2, "running", images, total);
  if (pending("videoStatus")) return setStep(episode, 3, "running", videos, total);
  if (videos === total) return setStep(episode, 3, "done", total, total);
  if (videos > 0) return setStep(episode, 3, "needs_user", videos, total);
  if (images === total) return setStep(episode, 2, "done", total, total);
  if (images > 0) return setStep(episode, 2, "needs_user", images, total);
  return setStep(episode, 1, "done", 1, 1);
}

module.exports = { settleStep };
