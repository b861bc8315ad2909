"use strict";
// The demo's lasting state: what the users made (accounts, sessions, projects,
// media, lists) is written to a data folder as it changes and read back on the
// next start. `state.json` holds the records; `files/` the stored files, each
// written once. Work still queued when the service stops is finished first, as
// the service's workers go on while the program is closed.
const fs = require("node:fs");
const path = require("node:path");

// Kept only while the service runs: queued work, test faults, what the route
// modules rebuild on every start, and the stored files (kept beside).
const TRANSIENT = new Set([
  "progressQueue",
  "progressHeld",
  "mediaFaults",
  "faults",
  "templateSeeds",
  "updates",
  "fileStore",
]);

function encode(key, value) {
  const raw = this[key];
  if (Buffer.isBuffer(raw)) return { $bytes: raw.toString("base64") };
  if (value instanceof Map) return { $map: [...value] };
  if (value instanceof Set) return { $set: [...value] };
  return value;
}

function decode(_key, value) {
  if (value && typeof value === "object" && !Array.isArray(value)) {
    if (Array.isArray(value.$map) && Object.keys(value).length === 1) return new Map(value.$map);
    if (Array.isArray(value.$set) && Object.keys(value).length === 1) return new Set(value.$set);
    if (typeof value.$bytes === "string" && Object.keys(value).length === 1)
      return Buffer.from(value.$bytes, "base64");
  }
  return value;
}

class SavedState {
  constructor(dir) {
    this.dir = path.resolve(dir);
    this.stateFile = path.join(this.dir, "state.json");
    this.filesDir = path.join(this.dir, "files");
    this.written = new WeakSet();
  }

  /** The saved records (Maps and Sets restored), or null when nothing was saved. */
  read() {
    if (!fs.existsSync(this.stateFile)) return null;
    const saved = JSON.parse(fs.readFileSync(this.stateFile, "utf8"), decode);
    const files = new Map();
    for (const [name, contentType] of Object.entries(saved.$files || {})) {
      const file = path.join(this.filesDir, encodeURIComponent(name));
      if (!fs.existsSync(file)) continue;
      const record = { contentType, data: fs.readFileSync(file) };
      this.written.add(record);
      files.set(name, record);
    }
    delete saved.$files;
    return { records: saved, files };
  }

  /** Writes the state: new or changed files first, then the records in one replace. */
  write(state) {
    fs.mkdirSync(this.filesDir, { recursive: true });
    const index = {};
    for (const [name, record] of state.fileStore) {
      index[name] = record.contentType;
      if (this.written.has(record)) continue;
      fs.writeFileSync(path.join(this.filesDir, encodeURIComponent(name)), record.data);
      this.written.add(record);
    }
    const records = { $files: index };
    for (const key of Object.getOwnPropertyNames(state)) {
      if (TRANSIENT.has(key) || typeof state[key] === "function") continue;
      records[key] = state[key];
    }
    const temporary = `${this.stateFile}.tmp`;
    fs.writeFileSync(temporary, JSON.stringify(records, encode));
    fs.renameSync(temporary, this.stateFile);
  }

  /** Forgets everything saved: the next start seeds afresh. */
  clear() {
    fs.rmSync(this.dir, { recursive: true, force: true });
    this.written = new WeakSet();
  }
}

/** Lays saved records over a freshly seeded state. Fixed properties (the
 * modules' own maps) keep their object and take the saved contents. */
function restoreInto(state, { records, files }) {
  for (const [key, value] of Object.entries(records)) {
    const own = Object.getOwnPropertyDescriptor(state, key);
    if (!own || own.writable) state[key] = value;
    else if (own.value instanceof Map && value instanceof Map) {
      own.value.clear();
      for (const [k, v] of value) own.value.set(k, v);
    }
  }
  for (const [name, record] of files) state.fileStore.set(name, record);
}

module.exports = { SavedState, restoreInto };
