"use strict";
// Creating a drama: the first episode's cost estimate and the project itself
// (one project per idempotency key), charged what the estimate quoted. A
// one-path story (every adaptation) is charged its outline, written over the
// next few reads of the project for review; a branching story is charged its
// first episode's script, which is written straight away.
const { firstEpisodeCost, priceCatalogue } = require("../lib/prices");
const { charge, balanceOf } = require("../lib/balance");
const { rememberQuote, quotedPrice } = require("../lib/quotes");
const { LIMITS, shortened } = require("../lib/text-limits");
const { scriptEpisode, finishScript } = require("../lib/episode-writing");
const { schedule } = require("../lib/progress");
const { pictureUrl } = require("./pictures");
const { storyTexts } = require("../lib/story-texts");
const { visibleCast } = require("../lib/cast-member");
const { ownProject } = require("../lib/drama");
const { ownCollection } = require("../lib/collection");

const READS_TO_OUTLINE = 3;
const READS_TO_SCRIPT = 3;
const STYLES = [
  "realistic",
  "photoreal",
  "anime",
  "webtoon",
  "cgi3d",
  "storybook",
  "comic",
  "clay",
  "donghua",
];
const LENGTHS = ["flash", "short", "standard", "long", "epic"];
// gender and age of the invented characters, by their name's place in the language's list
const PEOPLE = [
  ["female", "youth"],
  ["male", "adult"],
  ["female", "adult"],
  ["male", "youth"],
  ["female", "teen"],
  ["male", "mid"],
];

function firstSentence(text) {
  const sentence = text.split(/(?<=[.!?。！？])\s*/u)[0] || text;
  return sentence.trim();
}

function titleOf(text, lang) {
  const words = firstSentence(text).replace(/[.!?。！？]+$/u, "");
  return words ? shortened(words, LIMITS.projectTitle) : storyTexts(lang).untitled;
}

// Without a choice of the user's, a branching story runs as a series and a
// one-path story stands alone; an adaptation follows its chapter mapping.
function storyFormatOf(body) {
  if (body.storyFormat === "serial" || body.storyFormat === "standalone") return body.storyFormat;
  if (Array.isArray(body.mapping)) return body.mapping.length > 1 ? "serial" : "standalone";
  return body.mode === "interactive" ? "serial" : "standalone";
}

function episodesPlanned(project) {
  if (project.mapping && project.mapping.length > 0) return project.mapping.length;
  return project.storyFormat === "standalone" ? 1 : 4;
}

function outlineOf(state, project) {
  const texts = storyTexts(project.lang);
  const lead = starredCast(state, project)[0];
  const hook =
    firstSentence(project.inputText) ||
    (lead ? `${lead.name}: ${lead.description}` : project.title);
  const count = episodesPlanned(project);
  if (count === 1) {
    const [title, synopsis] = texts.oneNight;
    return [{ episodeNo: 1, title, synopsis: shortened(synopsis(hook), LIMITS.synopsis) }];
  }
  return Array.from({ length: count }, (_, index) => {
    const [title, synopsis] = texts.beats[Math.min(index, texts.beats.length - 1)];
    return {
      episodeNo: index + 1,
      title: index < texts.beats.length ? title : `${title} ${index - texts.beats.length + 2}`,
      synopsis: shortened(synopsis(hook), LIMITS.synopsis),
    };
  });
}

/**
 * @param {import("../lib/records").StoredCharacter} fields
 * @returns {import("../lib/records").StoredCharacter}
 */
const projectCharacter = (fields) => fields;

function starredCast(state, project) {
  return (project.castCharacterIds || [])
    .map((id) =>
      state.cast.find((c) => c.id === id && (c.source === "system" || c.userId === project.userId)),
    )
    .filter(Boolean);
}

function charactersOf(state, project) {
  const fromCast = starredCast(state, project).map((member) => ({
    name: member.name,
    gender: member.gender || "female",
    age: member.age || "adult",
    description: member.description,
    imageUrl: member.imageUrl,
    castCharacterId: member.id,
  }));
  const texts = storyTexts(project.lang);
  const invented = [0, 1].map((k) => {
    const person = (project.id + k) % PEOPLE.length;
    const [gender, age] = PEOPLE[person];
    return {
      name: texts.names[person],
      gender,
      age,
      description: k === 0 ? texts.lead : texts.rival,
      imageUrl: pictureUrl(
        `style-${STYLES.includes(project.artStyle) ? project.artStyle : "anime"}-human.jpg`,
      ),
    };
  });
  return [...fromCast, ...invented].slice(0, 3).map((c, index) =>
    projectCharacter({
      id: state.newId(),
      projectId: project.id,
      name: c.name,
      description: c.description,
      gender: c.gender,
      age: c.age,
      voiceId: c.gender === "male" ? "deep_magnetic" : "gentle_soft",
      imageStatus: "done",
      imageUrl: c.imageUrl || "",
      role: index === 0 ? "protagonist" : "supporting",
      castCharacterId: c.castCharacterId ?? null,
    }),
  );
}

function writeOutline(state, project) {
  project.outline = outlineOf(state, project);
  project.episodeCount = project.outline.length;
  project.synopsis = project.outline[0].synopsis;
  project.status = "outline_ready";
  state.characters.push(...charactersOf(state, project));
}

// A branching story starts at once with its characters and its first episode, whose script
// is written over the next reads; the later episodes follow the directions the user picks as
// the story goes on.
function startFirstEpisode(state, project) {
  const [first] = outlineOf(state, project);
  project.outline = [first];
  project.episodeCount = 1;
  project.synopsis = first.synopsis;
  state.characters.push(...charactersOf(state, project));
  const episode = scriptEpisode(state, project, first);
  state.episodes.push(episode);
  schedule(state, project.id, [
    {
      afterReads: READS_TO_SCRIPT,
      apply: (st, p) => {
        finishScript(st, p, episode);
        p.status = "script_ready";
      },
    },
  ]);
}

function leadOf(ctx, body) {
  const ids = Array.isArray(body.castCharacterIds) ? body.castCharacterIds : [];
  return visibleCast(ctx).find((c) => ids.includes(c.id)) || null;
}

// Checks the create body; answers a refusal reply or null.
function refusalOf(ctx, body) {
  const fail = (message) => ctx.fail(40000, message, 400);
  if (typeof body.idempotencyKey !== "string" || body.idempotencyKey.length < 8) {
    return fail("idempotencyKey is required");
  }
  if (body.inputType !== "idea" && body.inputType !== "novel") return fail("Unknown inputType");
  if (!STYLES.includes(body.artStyle)) return fail("Unknown artStyle");
  if (body.videoRatio !== "9:16" && body.videoRatio !== "16:9") return fail("Unknown videoRatio");
  if (body.mode !== "interactive" && body.mode !== "oneshot") return fail("Unknown mode");
  if (!LENGTHS.includes(body.episodeLength)) return fail("Unknown episodeLength");
  if (!priceCatalogue().tiers.some((t) => t.businessResolution === body.videoResolution)) {
    return fail("Unknown videoResolution");
  }
  // A lead from the cast is enough to start from: the story is built around them.
  if (body.inputType === "idea" && !String(body.inputText || "").trim() && !leadOf(ctx, body)) {
    return ctx.fail(40000, "Tell us your idea first", 400, {
      reason: "empty_idea",
    });
  }
  if (body.inputType === "novel") {
    if (body.docId !== undefined) {
      if (!ctx.state.documents.some((d) => d.docId === body.docId)) {
        return ctx.fail(41000, "The imported document has expired", 410, {
          reason: "doc_expired",
        });
      }
    } else if (!String(body.novelText || "").trim()) {
      return fail("novelText is required");
    }
  }
  if (body.collectionId != null && !ownCollection(ctx, body.collectionId)) {
    return ctx.fail(40404, "Collection not found", 404);
  }
  return null;
}

// A drama built around a lead alone is named after them.
function untitledOf(ctx, body) {
  const lead = body.inputType === "idea" ? leadOf(ctx, body) : null;
  return lead
    ? shortened(lead.name, LIMITS.projectTitle)
    : storyTexts(body.lang).untitledAdaptation;
}

function createProject(ctx) {
  const body = ctx.json || {};
  const refusal = refusalOf(ctx, body);
  if (refusal) return refusal;
  // The key alone identifies a creation: a repeated key answers the project it made.
  const known = ctx.state.creationKeys.get(`${ctx.user.id}:${body.idempotencyKey}`);
  if (known !== undefined) return ctx.ok({ projectId: known, deduped: true });

  const oneshot = body.mode === "oneshot";
  const price = quotedPrice(
    ctx.state,
    ctx.user.id,
    quoteKey(body),
    firstEpisodeCost(body).now.estimate,
  );
  const tier = priceCatalogue().tiers.find((t) => t.businessResolution === body.videoResolution);
  const text = String(body.inputText || body.novelText || "").trim();
  const id = ctx.state.newId();
  /** @type {import("../lib/records").StoredProject} */
  const project = {
    id,
    userId: ctx.user.id,
    title: text ? titleOf(text, body.lang) : untitledOf(ctx, body),
    synopsis: "",
    inputText: text,
    status: oneshot ? "outline_generating" : "script_generating",
    storyFormat: storyFormatOf(body),
    episodeCount: 0,
    videoRatio: body.videoRatio,
    artStyle: body.artStyle,
    updatedAt: new Date().toISOString(),
    coverUrl: "",
    workflow: body.workflow === "auto" ? "auto" : "step",
    canAddEpisode: false,
    collectionId: body.collectionId ?? null,
    lang: body.lang,
    recommendedTone: "warm",
    tone: null,
    videoDuration: 5,
    videoAudio: body.videoAudio === true,
    videoProvider: tier.provider,
    videoResolution: body.videoResolution,
    outline: [],
    errorMessage: "",
    mode: body.mode,
    episodeLength: body.episodeLength,
    castCharacterIds: Array.isArray(body.castCharacterIds) ? body.castCharacterIds : [],
    mapping: Array.isArray(body.mapping) ? body.mapping : undefined,
  };
  const item = { kind: oneshot ? "outline" : "scripts", subject: project.title, lang: body.lang };
  if (!charge(ctx.state, ctx.user, price, item)) {
    return ctx.fail(40201, "Not enough credits", 402, {
      reason: "insufficient_credits",
    });
  }
  ctx.state.projects.unshift(project);
  ctx.state.creationKeys.set(`${ctx.user.id}:${body.idempotencyKey}`, id);
  if (oneshot) schedule(ctx.state, id, [{ afterReads: READS_TO_OUTLINE, apply: writeOutline }]);
  else startFirstEpisode(ctx.state, project);
  return ctx.ok({ projectId: id, deduped: false });
}

// The settings a creation's price depends on.
const quoteKey = ({ mode, episodeLength, videoResolution }) =>
  `create:${mode}:${episodeLength}:${videoResolution}`;

function estimate(ctx) {
  const q = ctx.query;
  const project = q.get("projectId") ? ownProject(ctx, Number(q.get("projectId"))) : null;
  const params = {
    mode: q.get("mode") || (project && project.mode) || "interactive",
    episodeLength: q.get("episodeLength") || (project && project.episodeLength) || "standard",
    videoResolution: q.get("videoResolution") || (project && project.videoResolution) || "480p",
  };
  const cost = firstEpisodeCost(params);
  // The creation with these settings is charged what is quoted now.
  rememberQuote(ctx.state, ctx.user.id, quoteKey(params), cost.now.estimate);
  const media = q.get("genMedia") === "true";
  const charged = media && cost.full ? cost.full : cost.now;
  const balance = balanceOf(ctx.user);
  const reply = {
    estimate: charged.estimate,
    listEstimate: charged.listEstimate,
    media,
    balance,
    sufficient: balance >= charged.estimate,
    precheck: true,
    breakdown: media ? cost.breakdown : cost.breakdown.slice(0, 1),
  };
  if (cost.full) reply.fullEpisode = cost.full;
  return ctx.ok(reply);
}

module.exports = (service) => {
  service.seed((state) => {
    // "<user id>:<idempotency key>" -> project id
    Object.defineProperty(state, "creationKeys", { value: new Map(), enumerable: false });
  });

  service.route("GET", "/v1/tobrel/drama/episode-cost-estimate", estimate);
  service.route("POST", "/v1/tobrel/drama/project", createProject);
};
