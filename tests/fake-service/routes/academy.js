"use strict";
// The academy: a short learning path of lessons in the asker's language
// (English where a language has no version yet), each account's completion
// marks, and the prompt lab with its monthly quota for Plus and Pro members.

const { CATALOG, VERSION, LESSONS, LAB_TEXTS } = require("../demo/lessons");
const { tierOf } = require("../lib/user_record");

const LAB_LEVEL = 2;
const MONTHLY_LIMIT = 30;
const DURATIONS = [5, 10, 15, 30];
const RATIOS = ["9:16", "16:9"];

function languageOf(ctx) {
  const lang = String(ctx.query.get("lang") || "").toLowerCase();
  return lang === "hans" ? "hans" : "en";
}

function summaryOf(lesson, lang) {
  const texts = lesson[lang];
  return {
    slug: lesson.slug,
    title: texts.title,
    order: lesson.order,
    level: lesson.level,
    minutes: lesson.minutes,
    summary: texts.summary,
  };
}

function lessonOf(lesson, lang) {
  const texts = lesson[lang];
  return {
    ...summaryOf(lesson, lang),
    outcome: texts.outcome,
    chapters: texts.chapters.map(([title, body]) => ({ title, body })),
    checklist: texts.checklist,
    practiceTitle: texts.practiceTitle,
    practiceBrief: texts.practiceBrief,
    practicePlaceholder: texts.practicePlaceholder,
    promptStarter: texts.promptStarter,
  };
}

function progressOf(state, user) {
  let marks = state.academyProgress.get(user.id);
  if (!marks) {
    marks = new Map();
    state.academyProgress.set(user.id, marks);
  }
  return marks;
}

function quotaOf(state, user) {
  const memberLevel = tierOf(user);
  const used = state.academyLabUsed.get(user.id) || 0;
  return {
    requiresMembership: memberLevel < LAB_LEVEL,
    memberLevel,
    remaining: Math.max(0, MONTHLY_LIMIT - used),
    limit: MONTHLY_LIMIT,
  };
}

function shotPlanOf(idea, durationSec, lang) {
  const texts = LAB_TEXTS[lang];
  const count = durationSec <= 5 ? 1 : durationSec <= 15 ? 3 : 4;
  const base = Math.floor(durationSec / count);
  return Array.from({ length: count }, (_, i) => {
    const shot = {
      shot: i + 1,
      beat: texts.beats[i],
      durationSec: i === count - 1 ? durationSec - base * (count - 1) : base,
      camera: texts.cameras[i],
      action: texts.action(idea, i),
    };
    if (i % 2 === 0) shot.audio = texts.audio[i];
    return shot;
  });
}

module.exports = (service) => {
  service.seed((state) => {
    // user id -> Map(slug -> { completedAt, progressPct })
    state.academyProgress = new Map();
    // user id -> generations used this month
    state.academyLabUsed = new Map();
    // idempotency key -> the reply first given for it
    state.academyGenerations = new Map();
  });

  service.route(
    "GET",
    "/v1/tobrel/academy/catalog",
    (ctx) => {
      const lang = languageOf(ctx);
      return ctx.ok({
        ...CATALOG[lang],
        version: VERSION,
        lessons: LESSONS.map((lesson) => summaryOf(lesson, lang)),
      });
    },
    { auth: false },
  );

  service.route(
    "GET",
    "/v1/tobrel/academy/lessons/:slug",
    (ctx) => {
      const lesson = LESSONS.find((l) => l.slug === ctx.params.slug);
      if (!lesson) return ctx.fail(40400, "Lesson not found", 404);
      return ctx.ok(lessonOf(lesson, languageOf(ctx)));
    },
    { auth: false },
  );

  service.route("GET", "/v1/tobrel/academy/progress", (ctx) => {
    const marks = progressOf(ctx.state, ctx.user);
    const items = [...marks].map(([lessonSlug, mark]) => ({
      lessonSlug,
      ...mark,
    }));
    return ctx.ok({
      items,
      completedCount: items.filter((item) => item.completedAt).length,
      totalCount: LESSONS.length,
    });
  });

  service.route("PUT", "/v1/tobrel/academy/lessons/:slug/progress", (ctx) => {
    const lesson = LESSONS.find((l) => l.slug === ctx.params.slug);
    if (!lesson) return ctx.fail(40400, "Lesson not found", 404);
    const body = ctx.json || {};
    const pct = Number(body.progressPct);
    if (typeof body.completed !== "boolean" || !Number.isFinite(pct) || pct < 0 || pct > 100) {
      return ctx.fail(40000, "completed and progressPct are required", 400);
    }
    const marks = progressOf(ctx.state, ctx.user);
    const known = marks.get(lesson.slug);
    const mark = {
      completedAt: body.completed ? (known?.completedAt ?? new Date().toISOString()) : null,
      progressPct: body.completed ? 100 : pct,
    };
    marks.set(lesson.slug, mark);
    return ctx.ok({ lessonSlug: lesson.slug, ...mark });
  });

  service.route("GET", "/v1/tobrel/academy/prompt/quota", (ctx) =>
    ctx.ok(quotaOf(ctx.state, ctx.user)),
  );

  service.route("POST", "/v1/tobrel/academy/prompt/generate", (ctx) => {
    const body = ctx.json || {};
    const key = body.idempotencyKey;
    if (typeof key !== "string" || !key.startsWith("academy-") || key.length < 16) {
      return ctx.fail(40000, "idempotencyKey is required", 400);
    }
    const known = ctx.state.academyGenerations.get(key);
    if (known) return ctx.ok(known);
    const idea = typeof body.idea === "string" ? body.idea.trim() : "";
    if (idea.length < 4 || idea.length > 1200) {
      return ctx.fail(40000, "idea must be 4 to 1200 characters", 400);
    }
    if (!DURATIONS.includes(body.durationSec) || !RATIOS.includes(body.ratio)) {
      return ctx.fail(40000, "durationSec or ratio is not offered", 400);
    }
    if (body.lessonSlug !== undefined && !LESSONS.some((l) => l.slug === body.lessonSlug)) {
      return ctx.fail(40000, "Unknown lesson", 400);
    }
    const quota = quotaOf(ctx.state, ctx.user);
    if (quota.requiresMembership) {
      return ctx.fail(40300, "Prompt Lab is a Plus / Pro member feature", 403, {
        reason: "membership_required",
      });
    }
    if (quota.remaining <= 0) {
      return ctx.fail(40291, "This month's Prompt Lab generations are used up", 402, {
        reason: "quota_exhausted",
      });
    }
    const lang = String(body.lang || "").toLowerCase() === "hans" ? "hans" : "en";
    const texts = LAB_TEXTS[lang];
    const shotPlan = shotPlanOf(idea, body.durationSec, lang);
    ctx.state.academyLabUsed.set(ctx.user.id, (ctx.state.academyLabUsed.get(ctx.user.id) || 0) + 1);
    const reply = {
      title: texts.title(idea),
      displayPrompt: `${idea} — ${shotPlan.map((s) => s.camera).join(" → ")}`,
      shotPlan,
      productionPrompt: [
        `[${body.ratio}, ${body.durationSec}s, cinematic short drama]`,
        ...shotPlan.map(
          (s) =>
            `SHOT ${s.shot} (${s.durationSec}s) ${s.camera} | ${s.action}${s.audio ? ` | SFX: ${s.audio}` : ""}`,
        ),
      ].join("\n"),
      quota: quotaOf(ctx.state, ctx.user),
    };
    ctx.state.academyGenerations.set(key, reply);
    return ctx.ok(reply);
  });
};
