"use strict";
// The final cut: assembling an episode's filmed shots into one video with
// subtitles, and the drama's script as a PDF. Both are stored on the
// object-storage host, a trusted file host, so that saving them is real.
const { schedule } = require("../lib/progress");
const { projectOf, episodeOf } = require("../lib/drama");
const { assembleEpisode } = require("../demo/storyboards");
const { scriptPdf } = require("../lib/script-pdf");

module.exports = (service) => {
  service.route("POST", "/v1/tobrel/drama/episode/:id/assemble", (ctx) => {
    const episode = episodeOf(ctx);
    if (!episode) return ctx.fail(40401, "Episode not found", 404);
    const body = ctx.json || {};
    if (episode.assemblyStatus === "pending" || episode.assemblyStatus === "processing") {
      return ctx.fail(40901, "This episode is already being assembled", 409, {
        reason: "generating",
      });
    }
    if (
      episode.storyboards.length === 0 ||
      episode.storyboards.some((b) => b.videoStatus !== "done")
    ) {
      return ctx.fail(40902, "Every shot needs its video first", 409, { reason: "not_ready" });
    }
    if (episode.assemblyStatus === "done" && episode.assembledVideoUrl && body.force !== true) {
      return ctx.fail(40903, "This episode is already assembled", 409, { reason: "assembled" });
    }
    const options = body.options || {};
    const project = ctx.state.projects.find((p) => p.id === episode.projectId);
    episode.assemblyStatus = "pending";
    episode.assembledVideoUrl = "";
    schedule(ctx.state, project.id, [
      {
        afterReads: 1,
        apply: () => {
          episode.assemblyStatus = "processing";
        },
      },
      {
        afterReads: 2,
        apply: (st, p) => {
          assembleEpisode(st, episode, options);
          const all = st.episodes.filter((e) => e.projectId === p.id);
          // A finished drama can be continued with another episode, as the seeded ones can.
          if (all.every((e) => e.assemblyStatus === "done")) {
            p.status = "completed";
            p.canAddEpisode = true;
          }
        },
      },
    ]);
    return ctx.ok({ assemblyStatus: "pending" });
  });

  service.route("POST", "/v1/tobrel/drama/project/:id/export-pdf", async (ctx) => {
    const project = projectOf(ctx);
    if (!project) return ctx.fail(40401, "Project not found", 404);
    const episodes = ctx.state.episodes
      .filter((e) => e.projectId === project.id && e.content)
      .sort((a, b) => a.episodeNo - b.episodeNo);
    if (episodes.length === 0)
      return ctx.fail(40000, "No script is written yet", 400, { reason: "no_content" });
    const url = ctx.state.storeFile(
      `script-${project.id}-${ctx.state.newId()}.pdf`,
      "application/pdf",
      await scriptPdf(project, episodes),
    );
    ctx.state.lastExport = url;
    return ctx.ok({ url });
  });

  // For tests: the address of the last script PDF and the bytes a stored address serves.
  service.control("GET", "/last-export", (ctx) => ({ url: ctx.state.lastExport || null }));
  service.control("GET", "/stored-file", (ctx) => {
    const name = decodeURIComponent((ctx.query.get("url") || "").split("/files/").pop() || "");
    const file = ctx.state.fileStore.get(name);
    return { base64: file ? file.data.toString("base64") : null };
  });
};
