"use strict";
// Quick clips: the asset check of a reference photo, image-to-video tasks that
// queue, run and finish with a video on the media host over the next seconds,
// the clip history and deleting a clip. One clip runs at a time per user; a
// second start answers the running one ("already running", envelope error 2).
// Tests may hold clips running until they ask for them to finish
// (POST /clips/held, POST /clips/finish on the control port).
const { charge, refund } = require("../lib/balance");
const { priceCatalogue } = require("../lib/prices");
const { mediaUrl } = require("../lib/showcase-media");
const { visibleCast } = require("../lib/cast-member");
const { takeFault } = require("../lib/faults");

const QUEUED_MS = 1500;
const RUNNING_MS = 7000;
const CHARS_PER_SECOND = 60;
const RATIOS = ["9:16", "16:9"];
const STORAGE = "https://sorvanta-media.cos.test/";
const PERSON_NAME = /selfie|portrait|person|face|(^|[-_. ])me([-_. ]|$)/i;

/** The task as the service reports it at this moment: queued, then running, then
 * done (or failed and refunded to its owner, the signed-in user, when a test asked).
 * While clips are held, a task runs until a test finishes it. */
function taskNow(task, ctx, now = Date.now()) {
  if (task.status === -1 || task.status === 2) return task;
  const elapsed = now - task.startedAt;
  if (!task.due) {
    if (elapsed < QUEUED_MS) return { ...task, status: 0, progress: 0 };
    if (ctx.state.clipsHeld || elapsed < QUEUED_MS + RUNNING_MS) {
      const progress = Math.min(99, Math.round(((elapsed - QUEUED_MS) / RUNNING_MS) * 100));
      return { ...task, status: 1, progress };
    }
  }
  if (task.fails) {
    refund(
      ctx.state,
      ctx.user,
      task.credits,
      task.ledger || { kind: "clip", subject: task.prompt },
    );
    Object.assign(task, {
      status: -1,
      progress: 0,
      fails: false,
      errorMessage: "The clip could not be made. Your credits were refunded.",
    });
    return task;
  }
  Object.assign(task, {
    status: 2,
    progress: 100,
    resultUrl: mediaUrl("clip-result.mp4"),
    thumbnailUrl: mediaUrl("clip-result.jpg"),
    finishedAt: new Date(task.due ? now : task.startedAt + QUEUED_MS + RUNNING_MS).toISOString(),
  });
  return task;
}

function publicTask(task, ctx) {
  const { startedAt, userId, fails, due, ledger, ...rest } = taskNow(task, ctx);
  return rest;
}

/** Every unfinished clip (or the one named) finishes at its next read. */
function finishClips(state, id) {
  const open = state.clipTasks.filter(
    (t) => t.status !== -1 && t.status !== 2 && (id === undefined || t.id === id),
  );
  for (const task of open) task.due = true;
  return open.map((t) => t.id);
}

function tierOf(body) {
  return priceCatalogue().tiers.find(
    (t) => (t.businessResolution || t.resolution) === body.resolution && t.provider === body.model,
  );
}

// Checks an image-to-video body against the user's cast and the catalogue; a refusal or null.
function startRefusal(ctx, body) {
  const fail = (message) => ctx.fail(40000, message, 400);
  const prompt = typeof body.prompt === "string" ? body.prompt.trim() : "";
  if (!prompt) return fail("prompt is required");
  if (!RATIOS.includes(body.ratio)) return fail("Unknown ratio");
  if (body.clipMode !== "subject" || body.subjectReference !== true)
    return fail("Unknown clip mode");
  const tier = tierOf(body);
  if (!tier) return fail("Unknown model or resolution");
  if (!tier.durations.some((d) => d.seconds === body.duration)) return fail("Unknown duration");
  const character = visibleCast(ctx).find((c) => c.id === body.castCharacterId);
  if (!character || character.source === "system") return fail("Unknown cast character");
  if (character.imageStatus === "pending") {
    return ctx.fail(40902, "This actor's portrait is still being drawn", 409, {
      reason: "cast_pending",
    });
  }
  if (body.imageUrl !== character.imageUrl) return fail("imageUrl is not the character's portrait");
  const assets = body.assets === undefined ? [] : body.assets;
  if (
    !Array.isArray(assets) ||
    assets.some((a) => !a || typeof a.url !== "string" || !a.url.startsWith(STORAGE))
  ) {
    return fail("assets must be uploaded photos");
  }
  if ([...prompt].length > CHARS_PER_SECOND * body.duration) {
    return ctx.fail(42201, `Too much story for ${body.duration} seconds`, 422, {
      errorReason: "prompt_too_complex_for_duration",
      data: { durationSec: body.duration },
    });
  }
  return null;
}

function startClip(ctx) {
  const body = ctx.json || {};
  const running = ctx.state.clipTasks.find(
    (t) => t.userId === ctx.user.id && [0, 1].includes(taskNow(t, ctx).status),
  );
  if (running) {
    return ctx.fail(2, "Your previous clip is still being made", 200, {
      data: { taskId: running.id },
    });
  }
  const refusal = startRefusal(ctx, body);
  if (refusal) return refusal;
  const entry = tierOf(body).durations.find((d) => d.seconds === body.duration);
  // The payable price the clip's confirmation shows: the member price when it is lower.
  const price = entry.memberCredits < entry.credits ? entry.memberCredits : entry.credits;
  const ledger = { kind: "clip", subject: body.prompt.trim(), lang: ctx.headers["x-custom-lang"] };
  if (!charge(ctx.state, ctx.user, price, ledger)) {
    return ctx.fail(40201, "Not enough credits", 402, {
      reason: "insufficient_credits",
    });
  }
  /** @type {import("../lib/records").StoredClipTask} */
  const task = {
    id: ctx.state.newId(),
    userId: ctx.user.id,
    type: "image_to_video",
    status: 0,
    progress: 0,
    prompt: body.prompt.trim(),
    inputUrl: body.imageUrl,
    duration: body.duration,
    ratio: body.ratio,
    credits: price,
    resultUrl: null,
    thumbnailUrl: null,
    errorMessage: "",
    createdAt: new Date().toISOString(),
    startedAt: Date.now(),
    fails: takeFault(ctx.state, "clip"),
    ledger,
  };
  ctx.state.clipTasks.unshift(task);
  return ctx.ok({ taskId: task.id });
}

function verdictOf(ctx, url, kind) {
  const name = ctx.state.uploadNames.get(url);
  if (name === undefined) return "unknown";
  if (PERSON_NAME.test(name)) return "person";
  return kind === "place" ? "background" : "clean";
}

module.exports = (service) => {
  service.seed((state) => {
    state.clipTasks = [];
    Object.defineProperty(state, "clipsHeld", { value: false, writable: true });
  });

  service.control("POST", "/clips/held", (ctx) => {
    ctx.state.clipsHeld = !!(ctx.json && ctx.json.held);
    return { held: ctx.state.clipsHeld };
  });
  service.control("POST", "/clips/finish", (ctx) => ({
    finished: finishClips(ctx.state, ctx.json && ctx.json.id),
  }));

  service.route("POST", "/v1/tobrel/asset-check", (ctx) => {
    const body = ctx.json || {};
    if (typeof body.url !== "string" || !body.url.startsWith("https://")) {
      return ctx.fail(40000, "url is required", 400);
    }
    return ctx.ok({ verdict: verdictOf(ctx, body.url, body.kind) });
  });

  service.route("POST", "/v1/tobrel/image-to-video", startClip);

  service.route("GET", "/v1/tobrel/task/:id", (ctx) => {
    const task = ctx.state.clipTasks.find(
      (t) => String(t.id) === ctx.params.id && t.userId === ctx.user.id,
    );
    if (!task) return ctx.fail(40401, "Clip not found", 404);
    return ctx.ok(publicTask(task, ctx));
  });

  service.route("GET", "/v1/tobrel/history", (ctx) => {
    const page = Math.max(1, Number.parseInt(ctx.query.get("page") || "1", 10) || 1);
    const limit = Math.min(
      50,
      Math.max(1, Number.parseInt(ctx.query.get("limit") || "50", 10) || 50),
    );
    const own = ctx.state.clipTasks.filter((t) => t.userId === ctx.user.id);
    return ctx.ok({
      list: own.slice((page - 1) * limit, page * limit).map((t) => publicTask(t, ctx)),
      pagination: {
        total: own.length,
        page,
        limit,
        totalPages: Math.ceil(own.length / limit),
      },
    });
  });

  service.route("DELETE", "/v1/tobrel/task/:id", (ctx) => {
    const own = ctx.state.clipTasks.filter((t) => t.userId === ctx.user.id);
    const task = own.find((t) => String(t.id) === ctx.params.id);
    if (!task) return ctx.fail(40401, "Clip not found", 404);
    ctx.state.clipTasks.splice(ctx.state.clipTasks.indexOf(task), 1);
    return ctx.ok(null);
  });
};
