"use strict";
// Image uploads, document import and the file hosts that finished results are
// saved from. Uploaded files are kept (outside the JSON state view) and served
// back from the object-storage host, so an uploaded avatar has a real address.

const { uploadedImage } = require("../demo/storyboards");
const { characterOf, boardOf } = require("../lib/drama");
const { rangedReply } = require("../lib/showcase-media");

const FILE_HOSTS = [
  "veltrop.test",
  "downloads.veltrop.test",
  "sorvanta.test",
  "media.sorvanta.test",
  "sorvanta-media.cos.test",
];
const STORAGE_HOST = "sorvanta-media.cos.test";
const LARGEST_IMAGE = 2 * 1024 * 1024;
const LARGEST_DOCUMENT = 2 * 1024 * 1024;
const DOCUMENT_TYPES = {
  txt: "text/plain",
  md: "text/markdown",
  docx: "application/vnd.openxmlformats-officedocument.wordprocessingml.document",
};

// A one-page PDF that readers open.
const DEMO_PDF = [
  "%PDF-1.4",
  "1 0 obj << /Type /Catalog /Pages 2 0 R >> endobj",
  "2 0 obj << /Type /Pages /Kids [3 0 R] /Count 1 >> endobj",
  "3 0 obj << /Type /Page /Parent 2 0 R /MediaBox [0 0 300 144] /Contents 4 0 R",
  "/Resources << /Font << /F1 5 0 R >> >> >> endobj",
  "4 0 obj << /Length 52 >> stream",
  "BT /F1 18 Tf 24 72 Td (Harbour Lights - Script) Tj ET",
  "endstream endobj",
  "5 0 obj << /Type /Font /Subtype /Type1 /BaseFont /Helvetica >> endobj",
  "trailer << /Root 1 0 R >>",
  "%%EOF",
  "",
].join("\n");

// An MP4 file-type box and an empty media-data box: enough to be recognised.
const DEMO_MP4 = Buffer.concat([
  Buffer.from([0, 0, 0, 24]),
  Buffer.from("ftypisom"),
  Buffer.from([0, 0, 2, 0]),
  Buffer.from("isommp41"),
  Buffer.from([0, 0, 0, 8]),
  Buffer.from("mdat"),
]);

// Parses a multipart/form-data body into [{name, filename, contentType, data}].
function multipartParts(ctx) {
  const type = ctx.headers["content-type"] || "";
  const match = /^multipart\/form-data;\s*boundary=([^;\s]+)$/i.exec(type);
  if (!match) return null;
  const delimiter = Buffer.from(`--${match[1]}`);
  const body = ctx.body;
  const parts = [];
  let at = body.indexOf(delimiter);
  if (at !== 0) return null;
  for (;;) {
    at += delimiter.length;
    if (body.subarray(at, at + 2).toString() === "--") return parts;
    if (body.subarray(at, at + 2).toString() !== "\r\n") return null;
    at += 2;
    const headEnd = body.indexOf("\r\n\r\n", at);
    if (headEnd < 0) return null;
    const head = body.subarray(at, headEnd).toString("utf8");
    const next = body.indexOf(Buffer.concat([Buffer.from("\r\n"), delimiter]), headEnd + 4);
    if (next < 0) return null;
    const disposition =
      /^content-disposition:\s*form-data;\s*name="([^"]*)"(?:;\s*filename="([^"]*)")?$/im.exec(
        head,
      );
    const contentType = /^content-type:\s*(.+)$/im.exec(head);
    parts.push({
      name: disposition ? disposition[1] : null,
      filename: disposition && disposition[2] !== undefined ? disposition[2] : null,
      contentType: contentType ? contentType[1].trim() : null,
      data: body.subarray(headEnd + 4, next),
    });
    at = next + 2;
  }
}

// The one part named "file", or a refusal reply.
function filePart(ctx) {
  const parts = multipartParts(ctx);
  if (!parts) return { refusal: ctx.fail(40000, "Expected a multipart/form-data body", 400) };
  const files = parts.filter((p) => p.name === "file" && p.filename !== null);
  if (files.length !== 1 || parts.length !== 1) {
    return { refusal: ctx.fail(40000, "Expected exactly one part named file", 400) };
  }
  return { part: files[0] };
}

function storeFile(state, name, contentType, data) {
  state.fileStore.set(name, { contentType, data: Buffer.from(data) });
  return `https://${STORAGE_HOST}/files/${encodeURIComponent(name)}`;
}

// Checks an uploaded image and keeps it; answers its address or a refusal.
function acceptImage(ctx, kind) {
  const { part, refusal } = filePart(ctx);
  if (refusal) return { refusal };
  const jpeg =
    part.data.length >= 3 &&
    part.data[0] === 0xff &&
    part.data[1] === 0xd8 &&
    part.data[2] === 0xff;
  if (part.contentType !== "image/jpeg" || !jpeg) {
    return { refusal: ctx.fail(41500, "Only JPEG images are accepted", 415) };
  }
  if (part.data.length >= LARGEST_IMAGE) {
    return { refusal: ctx.fail(41300, "Image too large", 413) };
  }
  const name = `${kind}-${ctx.state.newId()}.jpg`;
  const url = storeFile(ctx.state, name, "image/jpeg", part.data);
  ctx.state.uploadNames.set(url, part.filename);
  return { part, url };
}

// Chapters of a plain-text or Markdown document: a line starting with "#" or
// "Chapter" opens one; text before the first heading is a prologue.
function chaptersOf(text) {
  const chapters = [];
  let current = null;
  for (const line of text.split(/\r?\n/)) {
    const heading = /^(#+\s*(.+)|(Chapter\b.*))$/i.exec(line.trim());
    if (heading) {
      current = { idx: chapters.length + 1, title: (heading[2] || heading[3]).trim(), text: "" };
      chapters.push(current);
    } else {
      if (!current) {
        current = { idx: 1, title: "Prologue", text: "" };
        chapters.push(current);
      }
      current.text += line;
    }
  }
  return chapters.map((c) => ({ idx: c.idx, title: c.title, charCount: [...c.text].length }));
}

function documentReply(ctx) {
  const { part, refusal } = filePart(ctx);
  if (refusal) return refusal;
  const extension = (part.filename.split(".").pop() || "").toLowerCase();
  if (DOCUMENT_TYPES[extension] !== part.contentType) {
    return ctx.fail(41500, "Unsupported document type", 415);
  }
  if (part.data.length === 0 || part.data.length > LARGEST_DOCUMENT) {
    return ctx.fail(41300, "Document too large", 413);
  }
  let chapters;
  if (extension === "docx") {
    if (part.data.subarray(0, 2).toString() !== "PK")
      return ctx.fail(42200, "Unreadable document", 422);
    chapters = [{ idx: 1, title: "Document", charCount: part.data.length }];
  } else {
    chapters = chaptersOf(part.data.toString("utf8"));
  }
  const perEpisode = 2;
  const suggestedMapping = [];
  for (let i = 0; i < chapters.length; i += perEpisode) {
    suggestedMapping.push(chapters.slice(i, i + perEpisode).map((c) => c.idx));
  }
  const docId = `doc-${ctx.state.newId()}`;
  ctx.state.documents.push({ docId, fileName: part.filename, chapters });
  return ctx.ok({
    docId,
    chapters,
    totalChars: chapters.reduce((n, c) => n + c.charCount, 0),
    suggestedMapping,
    expiresIn: 1800,
  });
}

// A generated file of `bytes` bytes starting with `head` ("%PDF-" by default),
// with or without a declared length, for the size-limit tests.
function generatedFile(ctx) {
  const bytes = Number(ctx.query.get("bytes") || "0");
  if (!Number.isSafeInteger(bytes) || bytes < 0 || bytes > 80 * 1024 * 1024) {
    return { status: 400, body: "bytes out of range" };
  }
  const head = (ctx.query.get("head") ?? "%PDF-").slice(0, bytes);
  const body = Buffer.alloc(bytes, "x");
  body.write(head, 0, "latin1");
  return {
    status: 200,
    bodyBase64: body.toString("base64"),
    headers: { "content-type": ctx.query.get("type") || "application/pdf" },
    declareLength: ctx.query.get("chunked") !== "1",
  };
}

// Like the object storage, whole or in the byte range a player asks for.
function servedFile(ctx) {
  const file = ctx.state.fileStore.get(ctx.params.name);
  if (!file) return { status: 404, headers: { "content-type": "text/plain" }, body: "not found" };
  return rangedReply(ctx, file.data, { "content-type": file.contentType });
}

module.exports = (service) => {
  service.seed((state) => {
    Object.defineProperty(state, "fileStore", { value: new Map(), enumerable: false });
    // stored address -> the name of the file the user picked
    Object.defineProperty(state, "uploadNames", { value: new Map(), enumerable: false });
    state.documents = [];
    state.storeFile = (name, contentType, data) => storeFile(state, name, contentType, data);
    storeFile(state, "harbour-lights-script.pdf", "application/pdf", DEMO_PDF);
    storeFile(state, "harbour-lights-episode-1.mp4", "video/mp4", DEMO_MP4);
  });

  const imageRoute = (path, kind, answer) =>
    service.route("POST", path, (ctx) => {
      const { refusal, part, url } = acceptImage(ctx, kind);
      return refusal || ctx.ok(answer(ctx, url, part));
    });

  imageRoute("/v1/oss/file", "reference", (ctx, url) => url);
  imageRoute("/v1/users/avatar", "avatar", (ctx, url) => {
    ctx.user.avatar = url;
    return { avatar: url };
  });
  imageRoute("/v1/tobrel/drama/character/:id/reference", "character", (ctx, url) => {
    // The photo becomes the character's portrait at once.
    const character = characterOf(ctx);
    if (character)
      Object.assign(character, { imageUrl: url, imageStatus: "done", source: "upload" });
    return { characterId: Number(ctx.params.id), imageUrl: url };
  });
  imageRoute("/v1/feedback/upload-screenshot", "feedback", (ctx, url, part) => ({
    fileName: part.filename,
    url,
  }));
  imageRoute("/v1/tobrel/drama/storyboard/:id/upload-image", "storyboard", (ctx, url) => {
    if (boardOf(ctx).board) uploadedImage(ctx.state, Number(ctx.params.id), url);
    return { storyboardId: Number(ctx.params.id), imageUrl: url };
  });
  service.route("POST", "/v1/tobrel/drama/parse-doc", documentReply);

  for (const host of FILE_HOSTS) {
    service.route("GET", "/files/:name", servedFile, { host });
    service.route("GET", "/generated/:name", generatedFile, { host });
  }
};
