"use strict";
// Pictures for generated results (portraits, covers): the page's own style and
// genre previews, served from the object-storage host like any drawn image.
const fs = require("node:fs");
const path = require("node:path");

const HOST = "sorvanta-media.cos.test";
const PUBLIC = path.join(__dirname, "..", "..", "..", "web", "public");
const FOLDERS = ["style-previews", "genre-previews"];
const NAME = /^[A-Za-z0-9-]+\.jpg$/;

/** The address of a picture, e.g. pictureUrl("style-anime-human.jpg"). */
function pictureUrl(name) {
  return `https://${HOST}/pictures/${name}`;
}

function pictureFile(name) {
  if (!NAME.test(name)) return null;
  for (const folder of FOLDERS) {
    const file = path.join(PUBLIC, folder, name);
    if (fs.existsSync(file)) return file;
  }
  return null;
}

function routes(service) {
  service.route(
    "GET",
    "/pictures/:name",
    (ctx) => {
      const file = pictureFile(ctx.params.name);
      if (!file)
        return {
          status: 404,
          headers: { "content-type": "text/plain" },
          body: "not found",
        };
      return {
        status: 200,
        bodyBase64: fs.readFileSync(file).toString("base64"),
        headers: {
          "content-type": "image/jpeg",
          "cache-control": "max-age=3600",
        },
      };
    },
    { host: HOST },
  );
}

module.exports = Object.assign(routes, { pictureUrl });
