"use strict";
// The showcase: the published template feed (single clips and dramas with
// their episodes), readable without a session, and casting oneself into a
// drama, which orders its first episode as a new project of the user's: the
// episode re-made with the user's lead, from script to final cut, for the price
// the order showed.
const { charge } = require("../lib/balance");
const { schedule } = require("../lib/progress");
const { serveMedia } = require("../lib/showcase-media");
const { storyTexts } = require("../lib/story-texts");
const { LIMITS, shortened } = require("../lib/text-limits");
const { scriptEpisode, finishScript, productionSteps } = require("../lib/episode-writing");
const { TEXTS, feed, localized, textsOf, episodeTitlesOf } = require("../demo/showcase");

const TIERS = ["standard", "hd", "cinema"];
const SHOTS_PER_EPISODE = 4;
const STORAGE = "https://sorvanta-media.cos.test/";

// Checks a cast order; answers a refusal reply or null.
function orderRefusal(ctx, template, body) {
  const fail = (message) => ctx.fail(40000, message, 400);
  if (!template || template.kind !== "drama") return ctx.fail(40401, "Template not found", 404);
  if (typeof body.idempotencyKey !== "string" || body.idempotencyKey.length < 8) {
    return fail("idempotencyKey is required");
  }
  if (!TIERS.includes(body.tier)) return fail("Unknown tier");
  const photos = Array.isArray(body.characterPhotos) ? body.characterPhotos : [];
  const photo = photos[0] || {};
  if (
    photos.length !== 1 ||
    typeof photo.photoUrl !== "string" ||
    !photo.photoUrl.startsWith(STORAGE)
  ) {
    return fail("One uploaded photo is required");
  }
  if (
    photo.displayName !== undefined &&
    (typeof photo.displayName !== "string" || photo.displayName.trim() === "")
  ) {
    return fail("displayName must not be blank");
  }
  return null;
}

// What the user pays, as the order shows it: the member price when it is lower.
function priceOf(template, tier) {
  const entry = (template.castCreditsByEpisode || []).find((e) => e.episodeNo === 1);
  const list = entry ? entry[tier] : template.castPerEpisodeByTier[tier];
  const member = entry ? entry[`${tier}Member`] : template.castPerEpisodeMemberByTier[tier];
  return member > 0 && member < list ? member : list;
}

// The drama's title with the lead's name, shortened to the title's limit; the name is kept
// whole when it leaves the title room.
function castTitle(title, lead) {
  const suffix = ` · ${lead}`;
  const room = LIMITS.projectTitle - [...suffix].length;
  if (room >= 10) return `${shortened(title, room)}${suffix}`;
  return shortened(title, LIMITS.projectTitle);
}

function castProject(ctx, template, body) {
  const lead = body.characterPhotos[0].displayName || template.protagonistName;
  const [title, genre] = textsOf(template.id, body.lang);
  const texts = storyTexts(body.lang);
  const titles = episodeTitlesOf(template.id, body.lang);
  return {
    id: ctx.state.newId(),
    userId: ctx.user.id,
    title: castTitle(title, lead),
    synopsis: "",
    inputText: "",
    status: "script_generating",
    storyFormat: "serial",
    episodeCount: template.episodeCount,
    videoRatio: "9:16",
    artStyle: "cinematic",
    updatedAt: new Date().toISOString(),
    coverUrl: template.coverUrl,
    workflow: "auto",
    canAddEpisode: false,
    collectionId: null,
    lang: typeof body.lang === "string" ? body.lang : "en",
    recommendedTone: "warm",
    tone: "warm",
    videoDuration: 5,
    videoAudio: true,
    videoProvider: "standard",
    videoResolution: { standard: "480p", hd: "720p", cinema: "1080p" }[body.tier],
    outline: Array.from({ length: template.episodeCount }, (_, i) => {
      const known = template.episodes.findIndex((e) => e.episodeNo === i + 1);
      const episodeTitle = known >= 0 ? titles[known] : texts.episodeN(i + 1);
      return {
        episodeNo: i + 1,
        title: episodeTitle,
        synopsis: `${genre} · ${texts.starring(lead, episodeTitle)}`,
      };
    }),
    errorMessage: "",
    templateId: template.id,
  };
}

// The user plays the lead.
function leadCharacter(state, project, photo, lead) {
  /** @type {import("../lib/records").StoredCharacter} */
  const character = {
    id: state.newId(),
    projectId: project.id,
    name: lead,
    description: storyTexts(project.lang).lead,
    gender: "female",
    age: "adult",
    voiceId: "gentle_soft",
    imageStatus: "done",
    imageUrl: photo.photoUrl,
    role: "protagonist",
    castCharacterId: null,
  };
  return character;
}

// Episode 1 is made again with the new lead over the next detail reads: its script, its
// frames, its shots and its final cut, all paid by the order.
function orderFirstEpisode(state, project, photo, lead) {
  state.characters.push(leadCharacter(state, project, photo, lead));
  const episode = scriptEpisode(state, project, project.outline[0], SHOTS_PER_EPISODE);
  state.episodes.push(episode);
  schedule(state, project.id, [
    {
      afterReads: 2,
      apply: (st, p) => {
        finishScript(st, p, episode);
        for (const board of episode.storyboards) board.imageStatus = "pending";
        p.status = "images_generating";
      },
    },
    ...productionSteps(episode, true),
  ]);
}

module.exports = (service) => {
  service.seed((state) => {
    state.templates = feed();
    // every clip template's seed text, in every language the service has it in
    Object.defineProperty(state, "templateSeeds", {
      value: state.templates
        .filter((t) => t.kind === "clip")
        .flatMap((t) => Object.values(TEXTS[t.id]).map(([, seed]) => seed)),
      enumerable: false,
    });
    // "<user id>:<idempotency key>" -> { order (JSON of what was asked), projectId }
    Object.defineProperty(state, "castOrders", {
      value: new Map(),
      enumerable: false,
    });
  });
  serveMedia(service);

  service.route(
    "GET",
    "/v1/tobrel/drama/template-feed",
    (ctx) => {
      const kind = ctx.query.get("kind");
      const limit = Math.min(
        60,
        Math.max(1, Number.parseInt(ctx.query.get("limit") || "20", 10) || 20),
      );
      const list = ctx.state.templates
        .filter((item) => !kind || item.kind === kind)
        .slice(0, limit)
        .map((item) => localized(item, ctx.headers["x-custom-lang"]));
      return ctx.ok({ list, pagination: { page: 1, total: list.length } });
    },
    { auth: false },
  );

  service.route("POST", "/v1/tobrel/drama/template/:id/cast", (ctx) => {
    const body = ctx.json || {};
    const template = ctx.state.templates.find((t) => String(t.id) === ctx.params.id);
    const refusal = orderRefusal(ctx, template, body);
    if (refusal) return refusal;
    const order = JSON.stringify([template.id, body.tier, body.characterPhotos[0]]);
    const known = ctx.state.castOrders.get(`${ctx.user.id}:${body.idempotencyKey}`);
    if (known) {
      if (known.order !== order) {
        return ctx.fail(40900, "This order key was already used for another order", 409, {
          reason: "idempotency_conflict",
        });
      }
      return ctx.ok({ projectId: known.projectId, deduped: true });
    }
    const lead = body.characterPhotos[0].displayName || template.protagonistName;
    const project = castProject(ctx, template, body);
    const item = { kind: "castMe", subject: project.title, lang: project.lang };
    if (!charge(ctx.state, ctx.user, priceOf(template, body.tier), item)) {
      return ctx.fail(40201, "Not enough credits", 402, {
        reason: "insufficient_credits",
      });
    }
    ctx.state.projects.unshift(project);
    orderFirstEpisode(ctx.state, project, body.characterPhotos[0], lead);
    ctx.state.castOrders.set(`${ctx.user.id}:${body.idempotencyKey}`, {
      order,
      projectId: project.id,
    });
    return ctx.ok({ projectId: project.id, deduped: false });
  });
};
