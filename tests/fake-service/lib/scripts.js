"use strict";
// Scripted replies and faults set through the control port. A script matches
// by method (optional), path (the target without its query, or with it when
// the script's path holds a "?"; segments starting with ":" match any one
// segment, a last segment "*" any one or more) and host (optional). The
// newest matching script wins; `times` limits how often it answers.

let nextScriptId = 1;

function normalizeHost(host) {
  return (host || "").replace(/:\d+$/, "").toLowerCase();
}

/** Whether a path fits a pattern: ":name" stands for any one segment, a last
 * "*" for the rest of the path (one segment or more). */
function pathMatches(pattern, path) {
  const want = pattern.split("/");
  const have = path.split("/");
  const rest = want[want.length - 1] === "*";
  if (rest ? have.length < want.length : have.length !== want.length) return false;
  return want.every((seg, i) => {
    if (rest && i === want.length - 1) return have.slice(i).join("/") !== "";
    return seg.startsWith(":") ? have[i] !== "" : seg === have[i];
  });
}

class Scripts {
  constructor() {
    this.list = [];
    this.waiters = new Map(); // script id -> [release functions]
  }

  clear() {
    for (const id of this.waiters.keys()) this.release(id);
    this.list = [];
  }

  add(spec) {
    if (!spec || typeof spec.path !== "string") throw new Error("script needs a path");
    const script = {
      id: nextScriptId++,
      method: spec.method ? String(spec.method).toUpperCase() : null,
      host: spec.host ? normalizeHost(spec.host) : null,
      path: spec.path,
      times: Number.isInteger(spec.times) ? spec.times : null,
      reply: spec.reply || {},
      uses: 0,
    };
    this.list.push(script);
    return script;
  }

  remove(id) {
    this.release(id);
    this.list = this.list.filter((s) => s.id !== id);
  }

  get(id) {
    return this.list.find((s) => s.id === id);
  }

  match(method, host, target) {
    const pathOnly = target.split("?")[0];
    for (let i = this.list.length - 1; i >= 0; i--) {
      const s = this.list[i];
      if (s.method && s.method !== method) continue;
      if (s.host && s.host !== host) continue;
      const wanted = s.path.includes("?") ? target : pathOnly;
      if (!pathMatches(s.path, wanted)) continue;
      if (s.times !== null && s.uses >= s.times) continue;
      s.uses++;
      return s;
    }
    return null;
  }

  // Resolves when the script is released through the control port (or the
  // state is reset); used by replies with "hold": true.
  hold(id) {
    return new Promise((resolve) => {
      if (!this.waiters.has(id)) this.waiters.set(id, []);
      this.waiters.get(id).push(resolve);
    });
  }

  held(id) {
    return (this.waiters.get(id) || []).length;
  }

  release(id) {
    const list = this.waiters.get(id) || [];
    this.waiters.delete(id);
    for (const resolve of list) resolve();
    return list.length;
  }
}

module.exports = { Scripts, normalizeHost, pathMatches };
