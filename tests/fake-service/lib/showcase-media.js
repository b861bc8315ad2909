"use strict";
// The showcase's media files (tests/fake-service/demo/media, made by
// scripts/generate-showcase-media.sh), served from the service's media host
// with byte ranges, as players ask for them.
const fs = require("node:fs");
const path = require("node:path");

const MEDIA_HOST = "media.sorvanta.test";
const MEDIA_DIR = path.join(__dirname, "..", "demo", "media");
const NAME = /^[a-z0-9-]+\.(jpg|mp4)$/;
const TYPES = { jpg: "image/jpeg", mp4: "video/mp4" };

/** The address of a media file, e.g. mediaUrl("clip-cat-chef.mp4"). */
function mediaUrl(name) {
  return `https://${MEDIA_HOST}/showcase/${name}`;
}

// "bytes=a-b", "bytes=a-" or "bytes=-n" of a body of `size` bytes; null when unusable.
function rangeOf(header, size) {
  const match = /^bytes=(\d*)-(\d*)$/.exec(header || "");
  if (!match || (match[1] === "" && match[2] === "")) return null;
  let start;
  let end;
  if (match[1] === "") {
    start = Math.max(0, size - Number(match[2]));
    end = size - 1;
  } else {
    start = Number(match[1]);
    end = match[2] === "" ? size - 1 : Math.min(size - 1, Number(match[2]));
  }
  return start <= end && start < size ? { start, end } : null;
}

/** A stored body as a player asks for it: whole, or the byte range its Range header names. */
function rangedReply(ctx, data, headers) {
  const all = { ...headers, "accept-ranges": "bytes" };
  const range = ctx.headers.range && rangeOf(ctx.headers.range, data.length);
  if (ctx.headers.range && !range) {
    return {
      status: 416,
      headers: { ...all, "content-range": `bytes */${data.length}` },
      body: "",
    };
  }
  if (!range) return { status: 200, headers: all, bodyBase64: data.toString("base64") };
  return {
    status: 206,
    headers: {
      ...all,
      "content-range": `bytes ${range.start}-${range.end}/${data.length}`,
    },
    bodyBase64: data.subarray(range.start, range.end + 1).toString("base64"),
  };
}

function mediaReply(ctx) {
  const name = ctx.params.name;
  const file = NAME.test(name) ? path.join(MEDIA_DIR, name) : null;
  if (!file || !fs.existsSync(file)) {
    return {
      status: 404,
      headers: { "content-type": "text/plain" },
      body: "not found",
    };
  }
  return rangedReply(ctx, fs.readFileSync(file), {
    "content-type": TYPES[name.split(".").pop()],
    "cache-control": "max-age=3600",
  });
}

function serveMedia(service) {
  service.route("GET", "/showcase/:name", mediaReply, { host: MEDIA_HOST });
}

module.exports = { mediaUrl, serveMedia, rangeOf, rangedReply };
