"use strict";
// The showcase: the published template feed (single clips and dramas with
// their episodes), readable without a session, and casting oneself into a
// drama, which orders its first episode as a new project of the user's.
const { charge } = require("../lib/balance");
const { schedule } = require("../lib/progress");
const { mediaUrl, serveMedia } = require("../lib/showcase-media");

// Texts per language the service has them in; others read the English.
const TEXTS = {
  201: {
    en: [
      "Cat Chef",
      "A ginger cat in a chef's hat flips a pancake, catches it, and takes a bow.",
    ],
    hans: [
      "猫咪大厨",
      "戴着厨师帽的橘猫翻起一张松饼，稳稳接住，然后鞠了一躬。",
    ],
    hant: [
      "貓咪大廚",
      "戴著廚師帽的橘貓翻起一張鬆餅，穩穩接住，然後鞠了一躬。",
    ],
    ja: [
      "ねこシェフ",
      "コック帽の茶トラ猫がパンケーキを宙に返し、見事にキャッチしてお辞儀する。",
    ],
  },
  202: {
    en: [
      "Rooftop Rain",
      "Rain on a rooftop at dusk. The lead turns, soaked, and finally says it: “I stayed for you.”",
    ],
    hans: [
      "屋顶的雨",
      "黄昏的屋顶下着雨。主角转过身，浑身湿透，终于说出口：“我是为你留下的。”",
    ],
    hant: [
      "屋頂的雨",
      "黃昏的屋頂下著雨。主角轉過身，渾身濕透，終於說出口：「我是為你留下的。」",
    ],
    ja: [
      "屋上の雨",
      "夕暮れの屋上に雨。ずぶ濡れの主人公が振り向き、ついに告げる。「君のために残ったんだ」",
    ],
  },
  203: {
    en: [
      "Neon Dash",
      "The lead sprints through a neon-lit night market, glancing back at someone we never see.",
    ],
    hans: [
      "霓虹疾奔",
      "主角穿过霓虹闪烁的夜市一路狂奔，不时回头望向一个我们始终看不见的人。",
    ],
    hant: [
      "霓虹疾奔",
      "主角穿過霓虹閃爍的夜市一路狂奔，不時回頭望向一個我們始終看不見的人。",
    ],
    ja: [
      "ネオン・ダッシュ",
      "ネオンの夜市を駆け抜ける主人公。最後まで姿の見えない誰かを何度も振り返る。",
    ],
  },
  204: {
    en: [
      "Surprise!",
      "The lead opens the door to a dark room; the lights snap on and confetti rains down.",
    ],
    hans: ["惊喜！", "主角推开漆黑房间的门，灯光骤然亮起，彩带纷纷落下。"],
    hant: ["驚喜！", "主角推開漆黑房間的門，燈光驟然亮起，彩帶紛紛落下。"],
    ja: [
      "サプライズ！",
      "暗い部屋のドアを開けると、パッと明かりがつき、紙吹雪が舞い落ちる。",
    ],
  },
  211: {
    en: ["The Last Train to Harbor City", "Mystery"],
    hans: ["开往港城的末班车", "悬疑"],
    hant: ["開往港城的末班車", "懸疑"],
    ja: ["港町行き最終列車", "ミステリー"],
  },
  212: {
    en: ["Paper Moon Bakery", "Fantasy romance"],
    hans: ["纸月亮面包店", "奇幻爱情"],
    hant: ["紙月亮麵包店", "奇幻愛情"],
    ja: ["ペーパームーン・ベーカリー", "ファンタジー・ロマンス"],
  },
  213: {
    en: ["Jade Hill Heir", "Family saga"],
    hans: ["翠山继承人", "家族传奇"],
    hant: ["翠山繼承人", "家族傳奇"],
    ja: ["翠山の後継者", "家族サーガ"],
  },
};

function textsOf(id, lang) {
  const table = TEXTS[id];
  return table[String(lang || "").toLowerCase()] || table.en;
}

function clip(id, name, tier, durationSec, ratio, credits, creditsMember) {
  return {
    kind: "clip",
    id,
    tier,
    durationSec,
    ratio,
    videoUrl: mediaUrl(`${name}.webm`),
    coverUrl: mediaUrl(`${name}.jpg`),
    credits,
    creditsMember,
  };
}

function drama(id, name, lead, episodeNumbers, extra) {
  return {
    kind: "drama",
    id,
    protagonistImageUrl: mediaUrl(`lead-${lead.toLowerCase()}.jpg`),
    coverUrl: mediaUrl(`${name}.jpg`),
    tier: "standard",
    episodes: episodeNumbers.map(([episodeNo, title]) => ({
      episodeNo,
      title,
      videoUrl: mediaUrl(`${name}-e${episodeNo}.webm`),
    })),
    ...extra,
  };
}

const castPrices = (standard) => ({
  episodeNo: 1,
  standard,
  standardMember: Math.round(standard * 0.8),
  hd: standard * 2,
  hdMember: Math.round(standard * 1.6),
  cinema: standard * 4,
  cinemaMember: Math.round(standard * 3.2),
});

function feed() {
  return [
    drama(
      211,
      "drama-harbor",
      "Wen",
      [
        [1, "The Letter"],
        [2, "Platform Nine"],
        [3, "Harbor Lights"],
      ],
      {
        protagonistName: "Wen Li",
        episodeCount: 3,
        castCreditsByEpisode: [
          castPrices(60),
          { ...castPrices(60), episodeNo: 2 },
        ],
      },
    ),
    clip(201, "clip-cat-chef", "standard", 5, "9:16", 12, 10),
    // Episode 3 is still being cut: the series plays 1 and 2.
    drama(
      212,
      "drama-bakery",
      "Juno",
      [
        [1, "Midnight Opens"],
        [2, "The Memory Tart"],
        [4, "Last Batch"],
      ],
      {
        protagonistName: "Juno",
        episodeCount: 4,
        castCreditsByEpisode: [castPrices(45)],
      },
    ),
    clip(202, "clip-rooftop-rain", "hd", 5, "9:16", 20, 16),
    clip(203, "clip-neon-dash", "standard", 10, "16:9", 24, 19),
    drama(213, "drama-jade", "Lan", [[1, "Two Harvests"]], {
      protagonistName: "Lan Yue",
      episodeCount: 12,
      castPerEpisodeByTier: { standard: 50, hd: 100, cinema: 200 },
      castPerEpisodeMemberByTier: { standard: 40, hd: 80, cinema: 160 },
    }),
    clip(204, "clip-birthday", "standard", 5, "9:16", 12, 10),
  ];
}

function localized(item, lang) {
  const [title, second] = textsOf(item.id, lang);
  return item.kind === "clip"
    ? { ...item, title, seedText: second }
    : { ...item, title, genre: second };
}

const TIERS = ["standard", "hd", "cinema"];
const STORAGE = "https://sorvanta-media.cos.test/";

// Checks a cast order; answers a refusal reply or null.
function orderRefusal(ctx, template, body) {
  const fail = (message) => ctx.fail(40000, message, 400);
  if (!template || template.kind !== "drama")
    return ctx.fail(40401, "Template not found", 404);
  if (
    typeof body.idempotencyKey !== "string" ||
    body.idempotencyKey.length < 8
  ) {
    return fail("idempotencyKey is required");
  }
  if (!TIERS.includes(body.tier)) return fail("Unknown tier");
  const photos = Array.isArray(body.characterPhotos)
    ? body.characterPhotos
    : [];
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

// What the page shows and the user pays: the member price when it is lower.
function priceOf(template, tier) {
  const entry = (template.castCreditsByEpisode || []).find(
    (e) => e.episodeNo === 1,
  );
  const list = entry ? entry[tier] : template.castPerEpisodeByTier[tier];
  const member = entry
    ? entry[`${tier}Member`]
    : template.castPerEpisodeMemberByTier[tier];
  return member > 0 && member < list ? member : list;
}

function castProject(ctx, template, body) {
  const lead = body.characterPhotos[0].displayName || template.protagonistName;
  const [title, genre] = textsOf(template.id, body.lang);
  return {
    id: ctx.state.newId(),
    title: `${title} · ${lead}`,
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
    videoResolution: { standard: "480p", hd: "720p", cinema: "1080p" }[
      body.tier
    ],
    outline: Array.from({ length: template.episodeCount }, (_, i) => {
      const known = template.episodes.find((e) => e.episodeNo === i + 1);
      const episodeTitle = known ? known.title : `Episode ${i + 1}`;
      return {
        episodeNo: i + 1,
        title: episodeTitle,
        synopsis: `${genre} · ${lead} takes the lead in “${episodeTitle}”.`,
      };
    }),
    errorMessage: "",
    templateId: template.id,
  };
}

// Episode 1 is re-written with the new lead over the next detail reads.
function orderFirstEpisode(state, project) {
  const first = project.outline[0];
  const episode = {
    id: state.newId(),
    projectId: project.id,
    episodeNo: 1,
    title: first.title,
    synopsis: first.synopsis,
    status: "generating",
    step: 1,
    stepState: "running",
    stepProgress: { done: 0, total: 1 },
    assembledDurationSec: null,
    contentDirty: false,
    assembledVideoUrl: "",
    assemblyStatus: null,
    storyboards: [],
  };
  state.episodes.push(episode);
  schedule(state, project.id, [
    {
      afterReads: 2,
      apply: (_state, p) => {
        Object.assign(episode, {
          status: "done",
          stepState: "done",
          stepProgress: { done: 1, total: 1 },
        });
        episode.content = `${episode.title}\n\n${episode.synopsis}`;
        p.status = "script_ready";
      },
    },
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
    // idempotency key -> { order (JSON of what was asked), projectId }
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
    const template = ctx.state.templates.find(
      (t) => String(t.id) === ctx.params.id,
    );
    const refusal = orderRefusal(ctx, template, body);
    if (refusal) return refusal;
    const order = JSON.stringify([
      template.id,
      body.tier,
      body.characterPhotos[0],
    ]);
    const known = ctx.state.castOrders.get(body.idempotencyKey);
    if (known) {
      if (known.order !== order) {
        return ctx.fail(
          40900,
          "This order key was already used for another order",
          409,
          {
            reason: "idempotency_conflict",
          },
        );
      }
      return ctx.ok({ projectId: known.projectId, deduped: true });
    }
    if (!charge(ctx.user, priceOf(template, body.tier))) {
      return ctx.fail(40201, "Not enough credits", 200, {
        reason: "insufficient_credits",
      });
    }
    const project = castProject(ctx, template, body);
    ctx.state.projects.unshift(project);
    orderFirstEpisode(ctx.state, project);
    ctx.state.castOrders.set(body.idempotencyKey, {
      order,
      projectId: project.id,
    });
    return ctx.ok({ projectId: project.id, deduped: false });
  });
};
