"use strict";
// The demo adds up: what the service quotes is what it charges, every charge
// lands in the ledger with the same amount, in the project's language; the work
// paid for arrives (outline or scripts, an added episode, a cast-me order); and
// what the service writes fits the contract's limits.
const test = require("node:test");
const assert = require("node:assert/strict");
const path = require("node:path");
const { FakeService } = require("../lib/service");
const { setPriceOverrides, priceCatalogue } = require("../lib/prices");
const { STORY_TEXTS } = require("../lib/story-texts");
const { LEDGER_TEXTS } = require("../lib/ledger-texts");
const { armFault } = require("../lib/faults");

const PRO = 1001;
const TITLE_LIMIT = 30;
const LANGUAGES = ["en", "hans", "hant", "ja", "ko", "es", "th", "id", "pt", "de", "fr"];

function started() {
  const service = new FakeService({ demo: true });
  service.loadRoutes(path.join(__dirname, "..", "routes"));
  service.start();
  return service;
}

/** One API request as the page sends it, in the interface language `lang`; the reply's data. */
async function call(service, method, target, body, lang = "en", userId = PRO) {
  const token = service.state.signIn(userId);
  const raw = Buffer.from(body === undefined ? "" : JSON.stringify(body));
  const reply = await service.routeReply(
    { method, headers: { authorization: `Bearer ${token}`, "x-custom-lang": lang } },
    "api.sorvanta.test",
    target,
    raw,
  );
  assert.equal(reply.status, 200, `${method} ${target}: ${JSON.stringify(reply.json)}`);
  return reply.json.data;
}

function creditsOf(service) {
  const user = service.state.userById(PRO);
  return user.credits + (user.extraCredits || 0);
}

async function ledger(service, lang = "en", userId = PRO) {
  const target = "/v1/users/points-history?limit=50";
  return (await call(service, "GET", target, undefined, lang, userId)).items;
}

/** Reads the project until `done` holds of its detail (the service moves on as it is read). */
async function readUntil(service, id, done) {
  for (let read = 0; read < 40; read += 1) {
    const detail = await call(service, "GET", `/v1/tobrel/drama/project/${id}`);
    if (done(detail)) return detail;
  }
  throw new Error(`project ${id} never got there`);
}

const createBody = (fields) => ({
  idempotencyKey: `money-${Math.random().toString(36).slice(2)}`,
  inputType: "idea",
  inputText: "A night-shift baker finds that her bread makes strangers tell the truth.",
  artStyle: "anime",
  videoRatio: "9:16",
  mode: "interactive",
  episodeLength: "short",
  videoResolution: "720p",
  workflow: "step",
  lang: "en",
  ...fields,
});

async function quoteOf(service, body) {
  const query = new URLSearchParams({
    mode: body.mode,
    episodeLength: body.episodeLength,
    videoResolution: body.videoResolution,
  });
  const quote = await call(service, "GET", `/v1/tobrel/drama/episode-cost-estimate?${query}`);
  return quote.breakdown[0].credits;
}

test("a one-path story is charged its outline, then the scripts its review showed; a branching story its script once", async () => {
  for (const mode of ["oneshot", "interactive"]) {
    const service = started();
    const body = createBody({ mode });
    const shown = await quoteOf(service, body);
    const before = creditsOf(service);
    const { projectId } = await call(service, "POST", "/v1/tobrel/drama/project", body);
    assert.equal(creditsOf(service), before - shown, `${mode}: the creation charges its quote`);
    const first = await call(service, "GET", `/v1/tobrel/drama/project/${projectId}`);
    const opening = mode === "oneshot" ? "outline_generating" : "script_generating";
    assert.equal(first.project.status, opening, `${mode}: what the project goes on to`);
    const { actions } = priceCatalogue();
    assert.equal(shown, (mode === "oneshot" ? actions.outline : actions.script).memberCredits);

    if (mode === "oneshot") {
      const review = await readUntil(
        service,
        projectId,
        (d) => d.project.status === "outline_ready",
      );
      const afterOutline = creditsOf(service);
      assert.ok(review.scriptPayable > 0);
      await call(service, "POST", `/v1/tobrel/drama/project/${projectId}/confirm`, {});
      assert.equal(creditsOf(service), afterOutline - review.scriptPayable, "Confirm charges it");
    }
    const written = await readUntil(service, projectId, (d) => d.project.status === "script_ready");
    assert.ok(written.episodes.length > 0);
    // A branching story never meets the outline review: its script was paid at creation.
    const spent = (await ledger(service)).filter((row) => row.id > 1000);
    assert.equal(
      spent.reduce((n, row) => n + (row.action === 2 ? row.amount : -row.amount), 0),
      before - creditsOf(service),
      `${mode}: every charge has its ledger row`,
    );
    assert.equal(spent.length, mode === "oneshot" ? 2 : 1);
  }
});

test("a changed price reaches the user only through a new quote: the quoted figure is charged", async () => {
  const service = started();
  const body = createBody({ mode: "oneshot" });
  const quoted = await quoteOf(service, body);
  setPriceOverrides({ actions: { outline: { credits: 50, memberCredits: 40 } } });
  const before = creditsOf(service);
  const { projectId } = await call(service, "POST", "/v1/tobrel/drama/project", body);
  assert.equal(before - creditsOf(service), quoted, "the creation keeps the quoted price");
  assert.equal(await quoteOf(service, body), 40, "a new quote names the new price");

  // Frames: quoted, the catalogue changes, started at the quoted figure.
  const review = await readUntil(service, projectId, (d) => d.project.status === "outline_ready");
  await call(service, "POST", `/v1/tobrel/drama/project/${projectId}/confirm`, {});
  const ready = await readUntil(service, projectId, (d) => d.project.status === "script_ready");
  assert.ok(review.scriptPayable > 0);
  const episodeId = ready.episodes[0].id;
  const batch = { episodeId, mixByStar: false, phase: "image", scope: "episode" };
  const path = `/v1/tobrel/drama/project/${projectId}/media-batch`;
  const quote = await call(service, "POST", path, { ...batch, dryRun: true });
  setPriceOverrides({ actions: { boardImage: { credits: 9, memberCredits: 9 } } });
  const atStart = creditsOf(service);
  await call(service, "POST", path, batch);
  assert.equal(atStart - creditsOf(service), quote.estimate);
  setPriceOverrides(null);
});

test("ledger rows are named in the project's language, refunds and rewards included", async () => {
  for (const lang of LANGUAGES) {
    const service = started();
    const body = createBody({ mode: "oneshot", lang });
    await quoteOf(service, body);
    await call(service, "POST", "/v1/tobrel/drama/project", body, "en");
    const [row] = await ledger(service, "en");
    const title = service.state.projects[0].title;
    assert.equal(row.note, LEDGER_TEXTS[lang].outline.replace("{s}", title), lang);
    // The seeded history is named in the reader's language.
    const seeded = (await ledger(service, lang)).find((r) => r.id === 113);
    assert.equal(seeded.note, LEDGER_TEXTS[lang].portrait.replace("{s}", "Lan Yue"));
    const orders = await call(service, "GET", "/v1/payments/my-orders", undefined, lang);
    const refund = orders.items.find((o) => o.id === 6203);
    assert.equal(refund.status, LEDGER_TEXTS[lang].pendingRefund, lang);
  }
});

test("a failed piece of work is refunded with a ledger row of the same amount", async () => {
  const cases = [
    [
      "script",
      async (service) => {
        const project = service.state.projects.find(
          (p) => p.userId === PRO && p.status === "script_ready",
        );
        const episode = service.state.episodes.find(
          (e) => e.projectId === project.id && e.content && e.storyboards.length > 0,
        );
        await call(service, "POST", `/v1/tobrel/drama/episode/${episode.id}/rewrite`, {
          instruction: "tighter",
          force: true,
        });
        await call(service, "GET", `/v1/tobrel/drama/project/${project.id}`);
        await call(service, "GET", `/v1/tobrel/drama/project/${project.id}`);
      },
    ],
    [
      "style",
      async (service) => {
        const own = service.state.cast.find((c) => c.userId === PRO && c.imageStatus === "done");
        await call(service, "POST", `/v1/tobrel/drama/cast/${own.id}/restyle`, {
          styleToken: "clay",
        });
        for (let read = 0; read < 5; read += 1) {
          await call(service, "GET", `/v1/tobrel/drama/cast/${own.id}/styles`);
        }
      },
    ],
  ];
  for (const [fault, run] of cases) {
    const service = started();
    armFault(service.state, fault);
    const before = creditsOf(service);
    await run(service);
    assert.equal(creditsOf(service), before, `${fault}: the charge came back`);
    const [refunded, charged] = await ledger(service);
    assert.deepEqual(
      [refunded.action, charged.action, refunded.amount],
      [1, 2, charged.amount],
      fault,
    );
    assert.equal(refunded.note, `Refund · ${charged.note}`);
  }
});

test("each invitation's rewards in the ledger add up to what the invite tab shows", async () => {
  const service = started();
  const records = (await call(service, "GET", "/v1/users/referral/records")).list;
  const rows = await ledger(service);
  for (const record of records) {
    const rewarded = rows
      .filter((row) => row.note.includes(record.refereeNickname))
      .reduce((n, row) => n + row.amount, 0);
    assert.equal(rewarded, record.referrerReward + record.conversionReward, record.refereeNickname);
  }
  assert.equal(
    rows.reduce((n, row) => n + (row.action === 1 ? row.amount : -row.amount), 0),
    creditsOf(service),
    "the demo's ledger adds up to its balance",
  );
});

test("a redeemed invite code credits both accounts, each with its ledger row", async () => {
  const service = started();
  const friend = {
    id: 1003,
    nickname: "Ada Lovelace",
    credits: 0,
    registeredAt: new Date().toISOString(),
  };
  service.state.users.push(friend);
  const inviter = creditsOf(service);
  await call(service, "POST", "/v1/users/referral/use-code", { code: "MIRA2026" }, "de", friend.id);
  const [welcome] = await ledger(service, "en", friend.id);
  assert.deepEqual([welcome.action, welcome.amount, friend.credits], [1, 300, 300]);
  assert.equal(welcome.note, LEDGER_TEXTS.de.welcome.replace("{s}", "MIRA2026"));
  const [invite] = await ledger(service);
  assert.equal(creditsOf(service) - inviter, invite.amount);
  assert.equal(invite.note, "Invite reward: Ada Lovelace joined");
  const [record] = (await call(service, "GET", "/v1/users/referral/records")).list;
  assert.equal(record.referrerReward + record.conversionReward, invite.amount);
});

test("what the service writes for a project is in the request's language and within the limits", async () => {
  for (const lang of LANGUAGES) {
    const texts = STORY_TEXTS[lang];
    const service = started();
    const idea = {
      en: "A lighthouse keeper who has not spoken to anyone in nine years receives a letter addressed to her late brother.",
      de: "Eine Leuchtturmwärterin, die seit neun Jahren mit niemandem gesprochen hat, bekommt einen Brief an ihren verstorbenen Bruder.",
      ja: "九年間誰とも話していない灯台守のもとに、亡き兄に宛てた一通の手紙が届く、静かな冬の物語。",
    }[lang];
    const body = createBody({ mode: "oneshot", lang, ...(idea ? { inputText: idea } : {}) });
    const { projectId } = await call(service, "POST", "/v1/tobrel/drama/project", body);
    const review = await readUntil(service, projectId, (d) => d.project.status === "outline_ready");
    const { title } = review.project;
    assert.ok([...title].length <= TITLE_LIMIT, `${lang}: ${title}`);
    if (idea) {
      const words = title.replace(/…$/u, "");
      assert.ok(idea.startsWith(words), `${lang}: the title is the idea's start`);
      const next = idea[words.length];
      assert.ok(lang === "ja" || /[\s,.]/.test(next), `${lang}: cut between words: ${title}`);
    }
    assert.equal(review.project.outline[0].title, texts.oneNight[0], lang);
    const { hooks } = await call(
      service,
      "POST",
      `/v1/tobrel/drama/project/${projectId}/title-hooks`,
      {},
    );
    hooks.forEach((hook, i) => {
      const [before, after] = texts.titleHooks[0][i].split("{s}");
      assert.ok([...hook.text].length <= TITLE_LIMIT, `${lang}: ${hook.text}`);
      assert.ok(hook.text.startsWith(before) && hook.text.endsWith(after), `${lang}: ${hook.text}`);
    });
    assert.ok(texts.names.includes(review.characters.at(-1).name), lang);
    await call(service, "POST", `/v1/tobrel/drama/project/${projectId}/confirm`, {});
    const ready = await readUntil(service, projectId, (d) => d.project.status === "script_ready");
    const episode = await call(service, "GET", `/v1/tobrel/drama/episode/${ready.episodes[0].id}`);
    const script = episode.episode.content;
    assert.ok(
      texts.lines.some((line) => script.includes(line)),
      `${lang}: the script's dialogue`,
    );
    const spoken = episode.storyboards.flatMap((b) => b.dialogueLines);
    assert.ok(spoken.length > 0 && spoken.every((l) => texts.lines.includes(l.text)), lang);
    const next = await call(
      service,
      "GET",
      `/v1/tobrel/drama/project/${projectId}/next-suggestions`,
    );
    assert.equal(next.suggestions[0].label, texts.suggestions[0][0], lang);
  }
});

test("an added episode filmed all the way goes through every step with content, for the dialog's price", async () => {
  const service = started();
  const project = service.state.projects.find((p) => p.canAddEpisode && p.userId === PRO);
  assert.ok(project, "the demo has a project to continue");
  project.videoResolution = "480p";
  const { actions, tiers } = priceCatalogue();
  const tier = tiers.find((t) => t.businessResolution === project.videoResolution) || tiers[0];
  const video = tier.durations.find((d) => d.seconds === (project.videoDuration || 5));
  const before = creditsOf(service);
  const { episodeId } = await call(service, "POST", `/v1/tobrel/drama/project/${project.id}/next`, {
    customChoice: "A sudden storm traps everyone in one place until morning.",
    episodeLength: "short",
    genMedia: true,
  });
  const shown =
    actions.script.memberCredits + 4 * (actions.boardImage.memberCredits + video.memberCredits);
  assert.equal(before - creditsOf(service), shown);

  const seen = [];
  const detail = await readUntil(service, project.id, (d) => {
    const episode = d.episodes.find((e) => e.id === episodeId);
    seen.push([d.project.status, episode.step, episode.stepState]);
    return d.project.status === "completed";
  });
  const episode = detail.episodes.find((e) => e.id === episodeId);
  const boards = detail.storyboards.filter((b) => b.episodeId === episodeId);
  assert.ok(episode.content && episode.content.includes("storm"), "a script");
  assert.equal(boards.length, 4);
  assert.ok(
    boards.every((b) => b.imageUrl && b.imageStatus === "done" && b.videoStatus === "done"),
  );
  assert.ok(episode.assembledVideoUrl, "a final cut");
  assert.deepEqual([episode.step, episode.stepState], [4, "done"]);
  assert.ok(
    seen.some(([, step]) => step === 2) && seen.some(([, step]) => step === 3),
    JSON.stringify(seen),
  );
});

test("a free account pays the payable price a cast-me order and a quick clip show", async () => {
  const FREE = 1002;
  const service = started();
  const user = service.state.userById(FREE);
  const template = service.state.templates.find((t) => t.kind === "drama");
  const before = user.credits;
  await call(
    service,
    "POST",
    `/v1/tobrel/drama/template/${template.id}/cast`,
    {
      idempotencyKey: "cast-me-free",
      tier: "standard",
      characterPhotos: [{ photoUrl: "https://sorvanta-media.cos.test/uploads/leo.jpg" }],
      lang: "en",
    },
    "en",
    FREE,
  );
  const entry = template.castCreditsByEpisode.find((e) => e.episodeNo === 1);
  assert.equal(before - user.credits, Math.min(entry.standard, entry.standardMember));

  const lead = service.state.cast.find((c) => c.userId === FREE && c.imageStatus === "done");
  const tier = priceCatalogue().tiers[0];
  const [five] = tier.durations;
  const beforeClip = user.credits;
  await call(
    service,
    "POST",
    "/v1/tobrel/image-to-video",
    {
      prompt: "Leo waves from a rainy rooftop.",
      ratio: "9:16",
      clipMode: "subject",
      subjectReference: true,
      model: tier.provider,
      resolution: tier.businessResolution,
      duration: five.seconds,
      castCharacterId: lead.id,
      imageUrl: lead.imageUrl,
    },
    "en",
    FREE,
  );
  assert.equal(beforeClip - user.credits, Math.min(five.credits, five.memberCredits));
});

test("cast me delivers the first episode re-made with the user's lead, for the price shown", async () => {
  const service = started();
  const template = service.state.templates.find((t) => t.kind === "drama");
  const photoUrl = "https://sorvanta-media.cos.test/uploads/me.jpg";
  const before = creditsOf(service);
  const { projectId } = await call(
    service,
    "POST",
    `/v1/tobrel/drama/template/${template.id}/cast`,
    {
      idempotencyKey: "cast-me-money",
      tier: "standard",
      characterPhotos: [{ photoUrl, displayName: "Mira" }],
      lang: "de",
    },
  );
  const entry = (template.castCreditsByEpisode || []).find((e) => e.episodeNo === 1);
  const shown = entry ? entry.standardMember : template.castPerEpisodeMemberByTier.standard;
  assert.equal(before - creditsOf(service), shown);
  const detail = await readUntil(service, projectId, (d) => d.project.status === "completed");
  const [episode] = detail.episodes;
  assert.ok(episode.content.includes("Mira"), "the lead speaks in the script");
  assert.ok(detail.storyboards.length > 0);
  assert.ok(detail.storyboards.every((b) => b.imageStatus === "done" && b.videoStatus === "done"));
  assert.ok(episode.assembledVideoUrl);
  assert.equal(detail.characters[0].imageUrl, photoUrl);
  assert.ok(detail.project.outline[0].synopsis.includes("Hauptrolle"), "in the order's language");
  assert.ok([...detail.project.title].length <= TITLE_LIMIT);
  assert.match(detail.project.title, /^Der letzte Zug.* · Mira$/u);
  assert.equal(episode.title, "Der Brief");
  // Nothing is left to buy: a frame batch has no work.
  const quote = await call(service, "POST", `/v1/tobrel/drama/project/${projectId}/media-batch`, {
    dryRun: true,
    episodeId: episode.id,
    mixByStar: false,
    phase: "image",
    scope: "episode",
  });
  assert.equal(quote.estimate, 0);
});

test("a drama whose every episode is assembled can be continued with another", async () => {
  const { drawImage, filmVideo } = require("../demo/storyboards");
  const service = started();
  const episodesOf = (p) => service.state.episodes.filter((e) => e.projectId === p.id);
  const project = service.state.projects.find(
    (p) =>
      p.userId === PRO &&
      p.status !== "completed" &&
      !p.canAddEpisode &&
      episodesOf(p).length > 0 &&
      episodesOf(p).every((e) => e.storyboards.length > 0),
  );
  const episodes = episodesOf(project);
  for (const episode of episodes) {
    for (const board of episode.storyboards) {
      drawImage(service.state, board);
      filmVideo(service.state, board);
    }
    Object.assign(episode, { assemblyStatus: "none", assembledVideoUrl: "" });
  }
  for (const episode of episodes) {
    await call(service, "POST", `/v1/tobrel/drama/episode/${episode.id}/assemble`, {});
  }
  const detail = await readUntil(service, project.id, (d) => d.project.status === "completed");
  assert.equal(detail.project.canAddEpisode, true);
});
