"use strict";
// The update host: the manifest and the release packages, with byte ranges
// (Range "bytes=N-", honoured only while If-Range still names the package)
// and faults scripted per request of one package.
//
// Control:
//   POST /updates/release {version, name, bodyBase64 | size, signature, notes?, pub_date?,
//                          target? ("windows-x86_64-nsis"), layout? ("platforms" | "top")}
//   POST /updates/manifest {manifest}      raw manifest object, or null for 204 "no update"
//   POST /updates/faults {name, faults:[…]} one fault per request, in order; a fault is
//        {status} | {drop:"mid-body"} | {contentRange} | {headers} | {slowBody} | {declaredLength}
//        | {etag} (the package's validator changes before this answer)
//   POST /updates/demo                     offer the demo release (below)
//   GET  /updates                          manifest, package names and sizes, faults left
//
// The demo release: 1.0.15, signed with the build's throw-away key and served
// slowly enough that its progress can be watched. The demo run (--demo) offers
// it from the start.
const crypto = require("node:crypto");
const fs = require("node:fs");
const os = require("node:os");
const path = require("node:path");
const { execFileSync } = require("node:child_process");

const HOST = "updates.veltrop.test";
const MANIFEST_PATH = "/sorvanta/desktop/stable/latest.json";
const RELEASES = `https://${HOST}/sorvanta/releases/`;
const DEMO_VERSION = "1.0.15";
const DEMO_NAME = `Sorvanta-Studio-${DEMO_VERSION}-build7-x64-setup.exe`;
const DEMO_SIZE = 16 * 1024 * 1024;

function packageEntry(bytes) {
  return {
    bytes,
    etag: `"${crypto.createHash("sha256").update(bytes).digest("hex").slice(0, 16)}"`,
    lastModified: new Date(Date.UTC(2026, 11, 1, 9, 30)).toUTCString(),
  };
}

/**
 * @param {{ version: string, name: string, signature: string, notes?: string,
 *   pub_date?: string, target?: string, layout?: string }} release
 */
function manifestFor({ version, name, signature, notes, pub_date, target, layout }) {
  const url = RELEASES + name;
  const manifest = {
    version,
    notes: notes ?? `Sorvanta ${version}`,
    pub_date: pub_date ?? "2026-12-01T09:30:00Z",
  };
  if (layout === "top") return { ...manifest, url, signature };
  return { ...manifest, platforms: { [target || "windows-x86_64-nsis"]: { url, signature } } };
}

// A package of `size` bytes: an executable header and deterministic filler.
function fillerPackage(size) {
  const bytes = Buffer.alloc(size);
  bytes.write("MZ", 0, "latin1");
  for (let i = 2; i < bytes.length; i++) bytes[i] = (i * 31 + (i >> 8)) & 0xff;
  return bytes;
}

let demoRelease = null;

// Signs the demo package with the build's throw-away key, once per process.
function signedDemoRelease(caDir) {
  if (demoRelease !== null) return demoRelease || null;
  demoRelease = false;
  const key = caDir && path.join(path.dirname(caDir), "updater-signing", "minisign.key");
  if (!key || !fs.existsSync(key)) return null;
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), "fake-updates-"));
  try {
    const bytes = fillerPackage(DEMO_SIZE);
    const file = path.join(dir, DEMO_NAME);
    fs.writeFileSync(file, bytes);
    execFileSync(
      "minisign",
      ["-S", "-s", key, "-m", file, "-x", `${file}.minisig`, "-t", "demo release"],
      {
        stdio: "ignore",
      },
    );
    const signature = fs.readFileSync(`${file}.minisig`).toString("base64");
    demoRelease = { bytes, signature };
  } catch (err) {
    console.error(`demo update package could not be signed: ${err && err.message}`);
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
  return demoRelease || null;
}

function parseRange(value) {
  const match = /^bytes=(\d+)-$/.exec(value || "");
  return match ? Number(match[1]) : null;
}

module.exports = (service) => {
  // Offers the signed demo release; answers whether the build's key was found.
  const offerDemoRelease = (state) => {
    const release = signedDemoRelease(service.caDir);
    if (!release) return false;
    state.updates.packages[DEMO_NAME] = packageEntry(release.bytes);
    state.updates.faults[DEMO_NAME] = [];
    state.updates.demoPace = { chunkBytes: 512 * 1024, intervalMs: 100 };
    state.updates.manifest = manifestFor({
      version: DEMO_VERSION,
      name: DEMO_NAME,
      signature: release.signature,
      notes: "Faster storyboard previews.\nNew cast styles in the library.",
    });
    return true;
  };

  // Only the demo run (started with --demo) offers an update from the start, so that a
  // test's demo data does not bring a notice along.
  service.seed((state, { demo }) => {
    state.updates = { manifest: null, packages: {}, faults: {} };
    if (demo && service.demo) offerDemoRelease(state);
  });

  service.route(
    "GET",
    MANIFEST_PATH,
    (ctx) => {
      const { manifest } = ctx.state.updates;
      if (manifest === null) return { status: 204, body: "" };
      return { status: 200, json: manifest };
    },
    { host: HOST },
  );

  service.route(
    "GET",
    "/sorvanta/releases/:name",
    (ctx) => {
      const updates = ctx.state.updates;
      const entry = updates.packages[ctx.params.name];
      if (!entry)
        return { status: 404, headers: { "content-type": "text/plain" }, body: "not found" };
      const fault = (updates.faults[ctx.params.name] || []).shift() || {};
      if (fault.etag) entry.etag = fault.etag;
      if (fault.status)
        return { status: fault.status, headers: { "content-type": "text/plain" }, body: "fault" };

      const size = entry.bytes.length;
      const headers = {
        "content-type": "application/octet-stream",
        "accept-ranges": "bytes",
        etag: entry.etag,
        "last-modified": entry.lastModified,
      };
      let status = 200;
      let start = 0;
      const offset = parseRange(ctx.headers.range);
      const ifRange = ctx.headers["if-range"];
      const validatorHolds =
        ifRange === undefined || ifRange === entry.etag || ifRange === entry.lastModified;
      if (offset !== null && validatorHolds) {
        if (offset >= size) {
          return { status: 416, headers: { "content-range": `bytes */${size}` }, body: "" };
        }
        status = 206;
        start = offset;
        headers["content-range"] = `bytes ${start}-${size - 1}/${size}`;
      }
      if (fault.contentRange) headers["content-range"] = fault.contentRange;
      Object.assign(headers, fault.headers || {});
      const reply = { status, headers, bodyBase64: entry.bytes.subarray(start).toString("base64") };
      if (fault.drop) reply.drop = fault.drop;
      if (fault.declaredLength !== undefined) reply.declaredLength = fault.declaredLength;
      const pace = fault.slowBody || updates.demoPace;
      if (pace) reply.slowBody = pace;
      return reply;
    },
    { host: HOST },
  );

  service.control("POST", "/updates/release", (ctx) => {
    const spec = ctx.json || {};
    const sized = Number.isInteger(spec.size) && spec.size > 0;
    if (typeof spec.name !== "string" || (typeof spec.bodyBase64 !== "string" && !sized)) {
      throw new Error("a release needs a name and bodyBase64 or size");
    }
    const bytes = sized ? fillerPackage(spec.size) : Buffer.from(spec.bodyBase64, "base64");
    const updates = ctx.state.updates;
    updates.packages[spec.name] = packageEntry(bytes);
    updates.faults[spec.name] = [];
    updates.demoPace = null;
    updates.manifest = manifestFor(spec);
    return { manifest: updates.manifest, etag: updates.packages[spec.name].etag };
  });

  service.control("POST", "/updates/demo", (ctx) => {
    if (!offerDemoRelease(ctx.state)) throw new Error("the build's updater key was not found");
    return { manifest: ctx.state.updates.manifest };
  });

  service.control("POST", "/updates/manifest", (ctx) => {
    ctx.state.updates.manifest = ctx.json ? (ctx.json.manifest ?? null) : null;
    return { manifest: ctx.state.updates.manifest };
  });

  service.control("POST", "/updates/faults", (ctx) => {
    const { name, faults } = ctx.json || {};
    if (typeof name !== "string" || !Array.isArray(faults))
      throw new Error("faults need a name and a list");
    ctx.state.updates.faults[name] = faults.slice();
    return { name, faults: faults.length };
  });

  service.control("GET", "/updates", (ctx) => {
    const { manifest, packages, faults } = ctx.state.updates;
    const sizes = Object.fromEntries(Object.entries(packages).map(([n, p]) => [n, p.bytes.length]));
    const left = Object.fromEntries(Object.entries(faults).map(([n, f]) => [n, f.length]));
    return { manifest, packages: sizes, faults: left };
  });
};
