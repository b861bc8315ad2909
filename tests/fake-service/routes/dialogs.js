"use strict";
// The open and save dialogs of test builds: the program asks the control
// port for the answer (POST /dialogs/answer), and the test queues answers
// beforehand (POST /dialogs {path} or {cancel: true}). Every question is kept
// so that a test can check what the dialog asked (GET /dialogs).

module.exports = (service) => {
  service.seed((state) => {
    state.dialogs = { answers: [], asked: [] };
  });

  service.control("POST", "/dialogs", (ctx) => {
    const body = ctx.json || {};
    const path = typeof body.path === "string" && !body.cancel ? body.path : null;
    ctx.state.dialogs.answers.push(path);
    return { queued: ctx.state.dialogs.answers.length };
  });

  service.control("GET", "/dialogs", (ctx) => ctx.state.dialogs.asked);

  // No queued answer reads as the user cancelling.
  service.control("POST", "/dialogs/answer", (ctx) => {
    const question = ctx.json || {};
    const path = ctx.state.dialogs.answers.length ? ctx.state.dialogs.answers.shift() : null;
    ctx.state.dialogs.asked.push({ ...question, answer: path });
    return { path };
  });
};
