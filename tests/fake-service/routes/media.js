"use strict";
// Media batches of an episode: every missing storyboard image, then every
// missing shot video, quoted first (dry run) and then started; shots finish
// one per read. Whole-clip groups are runs of shots filmed in one pass, which
// can be reshot as a block or shot by shot.
const { schedule } = require("../lib/progress");
const { projectOf, ownEpisode, episodeOf, ledgerItem } = require("../lib/drama");
const { rememberQuote, quotedPrice } = require("../lib/quotes");
const { priceCatalogue } = require("../lib/prices");
const { balanceOf, charge } = require("../lib/balance");
const { drawImage, filmVideo, videoPrice } = require("../demo/storyboards");

const mediaReady = [
  "script_ready",
  "images_generating",
  "images_ready",
  "videos_generating",
  "generating",
  "ongoing",
  "completed",
];
const HD = { provider: "minimax-h3", resolution: "720p" };

const isPending = (b) => b.imageStatus === "pending" || b.videoStatus === "pending";

/** Runs of shots filmed together: the shots' own groups, else pairs in order. */
function groupsOf(project, episode) {
  const boards = episode.storyboards;
  const runs = [];
  for (const board of boards) {
    const key = board.segmentGroup ?? Math.floor((board.boardNo - 1) / 2);
    const last = runs[runs.length - 1];
    if (last && last.key === key) last.boards.push(board);
    else runs.push({ key, boards: [board] });
  }
  return runs.map((run, index) => ({
    index,
    shotFrom: run.boards[0].boardNo,
    shotTo: run.boards[run.boards.length - 1].boardNo,
    seconds: run.boards.reduce((n, b) => n + (b.durationSec || 5), 0),
    credits: run.boards.reduce((n, b) => n + videoPrice(project, b), 0),
    perShot: run.boards.some((b) => b.perShotOnly === true),
    boards: run.boards,
  }));
}

const publicGroup = ({ boards, ...group }) => group;

/** A shot that finishes with a failure once, the way a rejected render does. */
function finishOrFail(state, board, kind, finish) {
  if (board.failNext && board.failNext.kind === kind) {
    board[`${kind}Status`] = board.failNext.status;
    board.failNext = null;
    return;
  }
  finish(state, board);
}

/** Hands the faults a test armed for this kind of render to the shots they name. */
function armFaults(state, boards, kind) {
  for (const board of boards) {
    const fault = state.mediaFaults.find((f) => f.kind === kind && f.shot === board.boardNo);
    if (!fault) continue;
    state.mediaFaults.splice(state.mediaFaults.indexOf(fault), 1);
    board.failNext = { kind, status: fault.status };
  }
}

/** Marks the shots pending and finishes one per read, in order. */
function render(state, project, boards, kind, after) {
  armFaults(state, boards, kind);
  for (const board of boards) board[`${kind}Status`] = "pending";
  schedule(state, project.id, [
    ...boards.map((board) => ({
      afterReads: 1,
      apply: (st) =>
        finishOrFail(st, board, kind, kind === "image" ? (s, b) => drawImage(s, b) : filmVideo),
    })),
    { afterReads: 1, apply: (st, p) => after && after(st, p) },
  ]);
}

// A batch is charged what its dry run quoted for the same work (`work`: frames, filming or
// reshoot, with the engine when it is not the project's).
function quoteOrStart(ctx, project, boards, price, start, work) {
  const key = `${work}:${boards.map((b) => b.id).join(",")}`;
  const catalogue = boards.reduce((n, b) => n + price(b), 0);
  const balance = balanceOf(ctx.user);
  if (ctx.json.dryRun === true) {
    const estimate = rememberQuote(ctx.state, ctx.user.id, key, catalogue);
    return ctx.ok({ estimate, balance, shots: boards.length, provisional: false });
  }
  if (boards.length === 0) return ctx.fail(40000, "Nothing left to make in this episode", 400);
  const estimate = quotedPrice(ctx.state, ctx.user.id, key, catalogue);
  const episode = ctx.state.episodes.find((e) => e.storyboards.includes(boards[0]));
  const subject = episode ? `${project.title} · ${episode.title}` : project.title;
  const kind = work.startsWith("reshoot") ? "reshoot" : work.split(":")[0];
  if (!charge(ctx.state, ctx.user, estimate, ledgerItem(project, kind, subject))) {
    return ctx.fail(40201, "Not enough credits", 402, { reason: "insufficient_credits" });
  }
  start();
  project.updatedAt = new Date().toISOString();
  return ctx.ok({ shots: boards.length, estimate });
}

function mediaBatch(ctx) {
  const project = projectOf(ctx);
  if (!project) return ctx.fail(40401, "Project not found", 404);
  const body = ctx.json || {};
  const episode = ownEpisode(ctx, body.episodeId);
  if (!episode || episode.projectId !== project.id)
    return ctx.fail(40401, "Episode not found", 404);
  if (!mediaReady.includes(project.status) || episode.status === "generating") {
    const state = episode.status === "generating" ? "script_generating" : project.status;
    return ctx.fail(40903, `Media cannot start in the current state (${state})`, 409, {
      reason: "invalid_state",
    });
  }
  if (episode.storyboards.some(isPending)) {
    return ctx.fail(40901, "This episode is already being made", 409, { reason: "generating" });
  }
  const { actions } = priceCatalogue();
  if (body.phase === "image") {
    const boards = episode.storyboards.filter((b) => b.imageStatus !== "done");
    return quoteOrStart(
      ctx,
      project,
      boards,
      () => actions.boardImage.memberCredits,
      () => {
        project.status = "images_generating";
        render(ctx.state, project, boards, "image", (st, p) => {
          p.status = "images_ready";
        });
      },
      "frames",
    );
  }
  if (body.phase !== "video") return ctx.fail(40000, "phase must be image or video", 400);
  if (episode.storyboards.some((b) => b.imageStatus !== "done")) {
    return ctx.fail(40904, "Every shot needs its frame first", 409, { reason: "needs_images" });
  }
  const hd = body.provider === HD.provider && body.resolution === HD.resolution;
  let boards = episode.storyboards.filter((b) => b.videoStatus !== "done");
  if (body.forcePerShot === true) {
    const group = groupsOf(project, episode).find((g) => g.index === body.groupIndex);
    if (!group) return ctx.fail(40401, "Group not found", 404);
    if (!hd && group.boards.some((b) => b.realFace)) {
      return ctx.fail(42201, "A real face needs the HD engine", 422, { reason: "realface_engine" });
    }
    boards = group.boards;
  }
  const price = (b) => videoPrice(project, b, hd ? HD.resolution : null);
  return quoteOrStart(
    ctx,
    project,
    boards,
    price,
    () => {
      project.status = "videos_generating";
      render(ctx.state, project, boards, "video", (st, p) => {
        p.status = "ongoing";
      });
    },
    hd ? "filming:hd" : "filming",
  );
}

const faultStatuses = { image: ["failed"], video: ["failed", "failed_credits"] };

module.exports = (service) => {
  service.seed((state) => {
    Object.defineProperty(state, "mediaFaults", { value: [], enumerable: false });
  });

  service.route("POST", "/v1/tobrel/drama/project/:id/media-batch", mediaBatch);

  // For tests: the next render of this kind that makes shot N of an episode ends it with `status`.
  service.control("POST", "/media/faults", (ctx) => {
    const { kind, shot, status } = ctx.json || {};
    if (!(faultStatuses[kind] || []).includes(status) || !Number.isInteger(shot) || shot < 1) {
      return { status: 400, json: { error: "kind image|video, shot >= 1 and a failed status" } };
    }
    ctx.state.mediaFaults.push({ kind, shot, status });
    return { armed: ctx.state.mediaFaults.length };
  });

  service.route("POST", "/v1/tobrel/drama/episode/:id/wholeclip-groups", (ctx) => {
    const episode = episodeOf(ctx);
    if (!episode) return ctx.fail(40401, "Episode not found", 404);
    const project = ctx.state.projects.find((p) => p.id === episode.projectId);
    const filmed = episode.storyboards.some((b) => b.videoStatus === "done");
    return ctx.ok({ groups: filmed ? groupsOf(project, episode).map(publicGroup) : [] });
  });

  service.route("POST", "/v1/tobrel/drama/episode/:id/wholeclip-retake", (ctx) => {
    const episode = episodeOf(ctx);
    if (!episode) return ctx.fail(40401, "Episode not found", 404);
    const project = ctx.state.projects.find((p) => p.id === episode.projectId);
    const body = ctx.json || {};
    const group = groupsOf(project, episode).find((g) => g.index === body.groupIndex);
    if (!group) return ctx.fail(40401, "Group not found", 404);
    if (group.boards.some((b) => b.realFace)) {
      return ctx.fail(42201, "This block shows a real face; reshoot it shot by shot in HD", 422, {
        reason: "realface_engine",
      });
    }
    if (episode.storyboards.some(isPending)) {
      return ctx.fail(40901, "This episode is already being made", 409, { reason: "generating" });
    }
    return quoteOrStart(
      ctx,
      project,
      group.boards,
      (b) => videoPrice(project, b),
      () => {
        render(ctx.state, project, group.boards, "video");
      },
      "reshoot",
    );
  });
};
