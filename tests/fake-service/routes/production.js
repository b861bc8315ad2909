"use strict";
// One episode in production: its script (save, apply, AI rewrite, revert,
// continuity check) and its shots (direction and dialogue, star, image and
// video requests, versions). Slow work finishes over the next episode or
// project reads, as the service's workers would.
const { schedule, advanceOnRead } = require("../lib/progress");
const { episodeOf, boardOf, ledgerItem } = require("../lib/drama");
const { settleStep } = require("../lib/steps");
const { takeFault } = require("../lib/faults");
const { priceCatalogue } = require("../lib/prices");
const { charge, refund } = require("../lib/balance");
const { storyTexts } = require("../lib/story-texts");
const { LIMITS, shortened } = require("../lib/text-limits");
const { breakdown, drawImage, filmVideo, videoPrice } = require("../demo/storyboards");

const SCRIPT_LIMIT = 5000;

const projectFor = (state, episode) => state.projects.find((p) => p.id === episode.projectId);
const missing = (ctx, what) => ctx.fail(40401, `${what} not found`, 404);
const hasMedia = (board) =>
  (board.imageStatus && board.imageStatus !== "none") ||
  (board.videoStatus && board.videoStatus !== "none");
const isBusy = (episode) =>
  episode.status === "generating" ||
  episode.storyboards.some((b) => b.imageStatus === "pending" || b.videoStatus === "pending") ||
  episode.assemblyStatus === "pending" ||
  episode.assemblyStatus === "processing";

function publicBoard(board) {
  const { imageVersions, videoVersions, failNext, ...rest } = board;
  return rest;
}

function episodeDetail(state, episode) {
  settleStep(episode);
  const { storyboards, projectId, assemblyVersion, plannedShots, ...rest } = episode;
  const project = projectFor(state, episode);
  return {
    episode: rest,
    storyboards: (storyboards || []).map(publicBoard),
    projectStatus: project ? project.status : undefined,
  };
}

/** Drops every image and video of the episode: a rewritten script is shot anew. */
function clearMedia(episode) {
  for (const board of episode.storyboards) {
    Object.assign(board, { imageStatus: "none", videoStatus: "none", imageUrl: "", videoUrl: "" });
  }
  Object.assign(episode, {
    assembledVideoUrl: "",
    assemblyStatus: null,
    subtitleVtt: null,
    subtitleSrt: null,
  });
}

// A ledger row's subject for one episode's or one shot's work.
const episodeName = (project, episode) => `${project.title} · ${episode.title}`;
const shotName = (project, episode, board) =>
  `${episodeName(project, episode)} · #${board.boardNo}`;
const rewriteItem = (state, episode) => {
  const project = projectFor(state, episode);
  return ledgerItem(project, "rewrite", episodeName(project, episode));
};

function rewritten(content, instruction, lang) {
  const note = instruction ? ` (${instruction})` : "";
  return shortened(`${content.trim()}\n\n${storyTexts(lang).afterBeat}${note}`, LIMITS.script);
}

/** Starts the script's slow work: generating now, finished after a few reads,
 * or rolled back (the old script kept, the price refunded) when a test asked. */
function writeScript(ctx, episode, price, item, finish) {
  const project = projectFor(ctx.state, episode);
  const user = ctx.user;
  const rolledBack = takeFault(ctx.state, "script");
  episode.status = "generating";
  episode.errorMessage = null;
  schedule(ctx.state, project.id, [
    {
      afterReads: 2,
      apply: () => {
        if (!rolledBack) return finish();
        episode.status = "done";
        episode.errorMessage = "The new script could not be finished; the earlier one was kept.";
        refund(ctx.state, user, price, item);
        return undefined;
      },
    },
  ]);
}

/** The shot's own media request: charged, pending, then done after two reads. */
function shotMedia(ctx, kind, price, finish) {
  const { episode, board } = boardOf(ctx);
  if (!board) return missing(ctx, "Storyboard");
  if (board.imageStatus === "pending" || board.videoStatus === "pending") {
    return ctx.fail(2, "A generation is already running for this shot", 200);
  }
  if (kind === "video" && board.imageStatus !== "done") {
    return ctx.fail(40902, "Draw the shot's frame first", 409, { reason: "needs_image" });
  }
  if (takeFault(ctx.state, "cast_pending")) {
    return ctx.fail(40905, "A cast member's portrait is still being drawn", 409, {
      reason: "cast_pending",
      pendingKind: "cast_pending",
      needsUserAction: false,
    });
  }
  if (takeFault(ctx.state, "realface_engine")) {
    return ctx.fail(42201, "A real face needs the HD engine", 422, { reason: "realface_engine" });
  }
  const project = projectFor(ctx.state, episode);
  const item = ledgerItem(
    project,
    kind === "image" ? "frames" : "filming",
    shotName(project, episode, board),
  );
  if (!charge(ctx.state, ctx.user, price, item)) {
    return ctx.fail(40201, "Not enough credits", 402, { reason: "insufficient_credits" });
  }
  board[`${kind}Status`] = "pending";
  schedule(ctx.state, project.id, [{ afterReads: 2, apply: (state) => finish(state, board) }]);
  return ctx.ok({ storyboardId: board.id, status: "pending" });
}

module.exports = (service) => {
  service.route("GET", "/v1/tobrel/drama/episode/:id", (ctx) => {
    const episode = episodeOf(ctx);
    if (!episode) return missing(ctx, "Episode");
    const project = projectFor(ctx.state, episode);
    if (project) advanceOnRead(ctx.state, project);
    if (episode.status === "done" && episode.content && episode.storyboards.length === 0) {
      breakdown(ctx.state, episode);
    }
    return ctx.ok(episodeDetail(ctx.state, episode));
  });

  service.route("PUT", "/v1/tobrel/drama/episode/:id/content", (ctx) => {
    const episode = episodeOf(ctx);
    if (!episode) return missing(ctx, "Episode");
    const content = ctx.json && ctx.json.content;
    if (typeof content !== "string" || !content.trim() || [...content].length > SCRIPT_LIMIT) {
      return ctx.fail(40000, "content must be 1 to 5000 characters", 400);
    }
    if (episode.status === "generating") {
      return ctx.fail(40901, "The script is being written", 409, { reason: "generating" });
    }
    episode.content = content;
    episode.contentDirty = true;
    const hint = /\b(kill|blood|gun)\b/i.test(content)
      ? { message: storyTexts(projectFor(ctx.state, episode).lang).complianceHint }
      : null;
    return ctx.ok({ saved: true, ...(hint ? { complianceHint: hint } : {}) });
  });

  service.route("POST", "/v1/tobrel/drama/episode/:id/apply-content", (ctx) => {
    const episode = episodeOf(ctx);
    if (!episode) return missing(ctx, "Episode");
    if (isBusy(episode))
      return ctx.fail(40901, "Already generating", 409, { reason: "generating" });
    if (!episode.content || !episode.content.trim()) {
      return ctx.fail(40000, "Nothing to apply", 400, { reason: "no_content" });
    }
    const force = ctx.json && ctx.json.force === true;
    if (episode.storyboards.some(hasMedia) && !force) {
      return ctx.fail(40902, "This episode already has pictures or videos", 409, {
        reason: "has_media",
      });
    }
    const price = priceCatalogue().actions.rewrite.memberCredits;
    const item = rewriteItem(ctx.state, episode);
    if (!charge(ctx.state, ctx.user, price, item)) {
      return ctx.fail(40201, "Not enough credits", 402, { reason: "insufficient_credits" });
    }
    writeScript(ctx, episode, price, item, () => {
      clearMedia(episode);
      breakdown(ctx.state, episode);
      episode.status = "done";
      episode.contentDirty = false;
    });
    return ctx.ok({ status: "generating" });
  });

  service.route("POST", "/v1/tobrel/drama/episode/:id/rewrite", (ctx) => {
    const episode = episodeOf(ctx);
    if (!episode) return missing(ctx, "Episode");
    if (isBusy(episode))
      return ctx.fail(40901, "Already generating", 409, { reason: "generating" });
    const body = ctx.json || {};
    if (!episode.content || !episode.content.trim()) {
      return ctx.fail(40000, "There is no script to rewrite yet", 400, { reason: "no_content" });
    }
    if (episode.storyboards.some(hasMedia) && body.force !== true) {
      return ctx.fail(40902, "This episode already has pictures or videos", 409, {
        reason: "has_media",
      });
    }
    const price = priceCatalogue().actions.rewrite.memberCredits;
    const item = rewriteItem(ctx.state, episode);
    if (!charge(ctx.state, ctx.user, price, item)) {
      return ctx.fail(40201, "Not enough credits", 402, { reason: "insufficient_credits" });
    }
    const instruction = typeof body.instruction === "string" ? body.instruction.trim() : "";
    writeScript(ctx, episode, price, item, () => {
      episode.previousContent = episode.content;
      episode.content = rewritten(
        episode.content,
        instruction,
        projectFor(ctx.state, episode).lang,
      );
      clearMedia(episode);
      breakdown(ctx.state, episode);
      episode.status = "done";
      episode.contentDirty = false;
    });
    return ctx.ok({ status: "generating" });
  });

  service.route("POST", "/v1/tobrel/drama/episode/:id/revert", (ctx) => {
    const episode = episodeOf(ctx);
    if (!episode) return missing(ctx, "Episode");
    if (!episode.previousContent) return ctx.fail(40000, "There is no earlier version", 400);
    if (isBusy(episode))
      return ctx.fail(40901, "Already generating", 409, { reason: "generating" });
    [episode.content, episode.previousContent] = [episode.previousContent, null];
    episode.contentDirty = false;
    clearMedia(episode);
    breakdown(ctx.state, episode);
    return ctx.ok({ status: "done" });
  });

  service.route("POST", "/v1/tobrel/drama/episode/:id/continuity-check", (ctx) => {
    const episode = episodeOf(ctx);
    if (!episode) return missing(ctx, "Episode");
    const earlier = ctx.state.episodes.find(
      (e) => e.projectId === episode.projectId && e.episodeNo === episode.episodeNo - 1,
    );
    const issues = earlier
      ? [
          {
            episodeNo: earlier.episodeNo,
            issue: storyTexts(projectFor(ctx.state, episode).lang).continuityIssue,
          },
        ]
      : [];
    return ctx.ok({ consistent: issues.length === 0, issues });
  });

  service.route("PATCH", "/v1/tobrel/drama/episode/:id/segment", (ctx) => {
    const episode = episodeOf(ctx);
    if (!episode) return missing(ctx, "Episode");
    const boards = ctx.json && ctx.json.boards;
    if (!Array.isArray(boards) || boards.length === 0)
      return ctx.fail(40000, "boards is required", 400);
    for (const entry of boards) {
      const board = episode.storyboards.find((b) => b.id === (entry && entry.boardId));
      if (!board) return missing(ctx, "Storyboard");
      if (board.videoStatus === "done") {
        return ctx.fail(40903, "A filmed shot cannot be edited", 409, { reason: "filmed" });
      }
      if (typeof entry.videoDesc !== "string" || !entry.videoDesc.trim()) {
        return ctx.fail(40000, "videoDesc is required", 400);
      }
      board.videoDesc = entry.videoDesc.trim();
      board.scene = shortened(board.videoDesc, 60);
      board.dialogueLines = Array.isArray(entry.dialogueLines)
        ? entry.dialogueLines.map((l) => ({
            speaker: String(l.speaker || ""),
            text: String(l.text || ""),
          }))
        : [];
    }
    return ctx.ok({ updated: boards.length });
  });

  service.route("POST", "/v1/tobrel/drama/storyboard/:id/star", (ctx) => {
    const { board } = boardOf(ctx);
    if (!board) return missing(ctx, "Storyboard");
    board.starred = ctx.json && ctx.json.starred === true;
    return ctx.ok({ starred: board.starred });
  });

  for (const kind of ["image", "video"]) {
    const key = kind === "image" ? "imageVersions" : "videoVersions";
    service.route("GET", `/v1/tobrel/drama/storyboard/:id/${kind}/versions`, (ctx) => {
      const { board } = boardOf(ctx);
      if (!board) return missing(ctx, "Storyboard");
      const url = board[kind === "image" ? "imageUrl" : "videoUrl"];
      const versions =
        board[key] && board[key].length
          ? board[key]
          : url
            ? [{ id: board.id * 10 + 1, versionNo: 1, url, source: "ai", isActive: true }]
            : [];
      return ctx.ok([...versions].reverse());
    });
    service.route("POST", `/v1/tobrel/drama/storyboard/:id/${kind}/activate`, (ctx) => {
      const { board } = boardOf(ctx);
      if (!board) return missing(ctx, "Storyboard");
      const wanted = ctx.json && ctx.json.versionId;
      const version = (board[key] || []).find((v) => v.id === wanted);
      if (!version) return missing(ctx, "Version");
      for (const v of board[key]) v.isActive = v === version;
      board[kind === "image" ? "imageUrl" : "videoUrl"] = version.url;
      return ctx.ok({ versionId: version.id });
    });
  }

  service.route("POST", "/v1/tobrel/drama/storyboard/:id/image", (ctx) => {
    const hd = ctx.json && ctx.json.hd === true;
    const { actions } = priceCatalogue();
    const price = (hd ? actions.boardImageHq : actions.boardImage).memberCredits;
    return shotMedia(ctx, "image", price, (state, board) => drawImage(state, board, { hd }));
  });

  service.route("POST", "/v1/tobrel/drama/storyboard/:id/video", (ctx) => {
    const { episode, board } = boardOf(ctx);
    if (!board) return missing(ctx, "Storyboard");
    const project = projectFor(ctx.state, episode);
    const resolution =
      ctx.json && typeof ctx.json.resolution === "string" ? ctx.json.resolution : null;
    return shotMedia(ctx, "video", videoPrice(project, board, resolution), (state, b) =>
      filmVideo(state, b),
    );
  });
};
