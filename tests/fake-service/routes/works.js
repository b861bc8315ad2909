"use strict";
// The works library: deleting a drama into the recently deleted bin, the bin
// itself (30 days) and restoring from it.

const { projectOf } = require("../lib/drama");

const KEEP_DAYS = 30;
const DAY_MS = 24 * 3600 * 1000;

function daysLeft(project, now = Date.now()) {
  const deleted = Date.parse(project.deletedAt);
  return Math.max(0, KEEP_DAYS - Math.floor((now - deleted) / DAY_MS));
}

module.exports = (service) => {
  service.route("DELETE", "/v1/tobrel/drama/project/:id", (ctx) => {
    const project = projectOf(ctx);
    if (!project) return ctx.fail(40401, "Project not found", 404);
    ctx.state.projects = ctx.state.projects.filter((p) => p !== project);
    project.deletedAt = new Date().toISOString();
    ctx.state.deletedProjects.unshift(project);
    return ctx.ok({ id: project.id, daysLeft: KEEP_DAYS });
  });

  service.route("GET", "/v1/tobrel/drama/recently-deleted", (ctx) => {
    const kept = ctx.state.deletedProjects.filter(
      (p) => p.userId === ctx.user.id && daysLeft(p) > 0,
    );
    return ctx.ok({
      list: kept.map((p) => ({ id: p.id, title: p.title, daysLeft: daysLeft(p) })),
    });
  });

  service.route("POST", "/v1/tobrel/drama/project/:id/restore", (ctx) => {
    const project = ctx.state.deletedProjects.find(
      (p) => String(p.id) === ctx.params.id && p.userId === ctx.user.id,
    );
    if (!project || daysLeft(project) === 0) return ctx.fail(40401, "Project not found", 404);
    ctx.state.deletedProjects = ctx.state.deletedProjects.filter((p) => p !== project);
    delete project.deletedAt;
    project.updatedAt = new Date().toISOString();
    ctx.state.projects.push(project);
    return ctx.ok(null);
  });
};
