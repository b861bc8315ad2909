"use strict";
// Generation that moves on as the page reads a project's detail, the way the
// service's workers finish while the page polls. Each scheduled step runs once
// the project has been read the given number of further times; steps of one
// call run in order, independent calls run side by side. A test can hold all
// progress (reads then move nothing) to look at a state before it passes.

function queueOf(state) {
  if (!state.progressQueue) {
    Object.defineProperty(state, "progressQueue", { value: [], enumerable: false });
  }
  return state.progressQueue;
}

/** steps: [{ afterReads, apply(state, project) }], afterReads counted from the previous step. */
function schedule(state, projectId, steps) {
  let reads = 0;
  for (const step of steps) {
    reads += Math.max(1, step.afterReads);
    queueOf(state).push({ projectId, reads, apply: step.apply });
  }
}

function setHeld(state, held) {
  Object.defineProperty(state, "progressHeld", { value: held, configurable: true });
}

/** One detail read of the project: due steps run, in the order they were scheduled. */
function advanceOnRead(state, project) {
  if (state.progressHeld) return;
  const queue = queueOf(state);
  const due = [];
  for (const item of queue) {
    if (item.projectId !== project.id) continue;
    item.reads -= 1;
    if (item.reads <= 0) due.push(item);
  }
  for (const item of due) {
    queue.splice(queue.indexOf(item), 1);
    item.apply(state, project);
  }
  if (due.length) project.updatedAt = new Date().toISOString();
}

/** Runs every queued step now, in order, as if each project had been read enough. */
function finishAll(state) {
  const queue = queueOf(state);
  while (queue.length) {
    const item = queue.shift();
    const project =
      state.projects.find((p) => p.id === item.projectId) ||
      state.deletedProjects.find((p) => p.id === item.projectId);
    if (project) item.apply(state, project);
  }
}

module.exports = { schedule, advanceOnRead, setHeld, finishAll };
