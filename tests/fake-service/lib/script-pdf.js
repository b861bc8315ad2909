"use strict";
// A drama's script as a PDF that prints every interface language: text is cut
// into runs by the font that has its letters (Noto Sans for Latin, Noto Sans
// Thai, Noto Sans CJK in the project's own variant), each embedded as a subset.
// The Noto fonts come from Debian's fonts-noto-core and fonts-noto-cjk.
const { episodeHeading } = require("./story-texts");

const NOTO = "/usr/share/fonts/truetype/noto";
const NOTO_CJK = "/usr/share/fonts/opentype/noto";

// The CJK collection holds one face per region; a project's language picks it.
const CJK_FACE = { hans: "sc", hant: "tc", ko: "kr" };

function fontFiles(lang, weight) {
  const face = CJK_FACE[lang] || "jp";
  return {
    latin: { file: `${NOTO}/NotoSans-${weight}.ttf` },
    thai: { file: `${NOTO}/NotoSansThai-${weight}.ttf` },
    cjk: { file: `${NOTO_CJK}/NotoSansCJK-${weight}.ttc`, face: `NotoSansCJK${face}-${weight}` },
  };
}

// The fonts a language's text tries first: CJK projects keep Latin letters and
// punctuation in their own font.
const preference = (lang) =>
  CJK_FACE[lang] || lang === "ja" ? ["cjk", "latin", "thai"] : ["latin", "thai", "cjk"];

const COMMON = /^[\p{Script=Common}\p{Script=Inherited}]$/u;

/**
 * Cuts `text` into [{font, text}] runs. A letter takes the first font in the
 * language's order that has it; spaces, digits and punctuation stay in the
 * current run when its font has them, so a line switches fonts only where its
 * script does.
 */
function runsOf(text, order, fonts) {
  const runs = [];
  for (const letter of text) {
    const point = letter.codePointAt(0);
    const current = runs.at(-1);
    const keep = current && COMMON.test(letter) && fonts[current.font].hasGlyphForCodePoint(point);
    const font = keep
      ? current.font
      : order.find((name) => fonts[name].hasGlyphForCodePoint(point)) || order[0];
    if (current && current.font === font) current.text += letter;
    else runs.push({ font, text: letter });
  }
  return runs;
}

const opened = new Map();

/** The outlines of a language's fonts in `weight`, each read once, for asking which letters it has. */
function fontsFor(lang, weight) {
  // Loaded on first use, like pdfkit.
  const fontkit = require("fontkit");
  /** @type {Record<string, { file: string, face?: string }>} */
  const files = fontFiles(lang, weight);
  const fonts = {};
  for (const [name, { file, face }] of Object.entries(files)) {
    const key = `${file}#${face || ""}`;
    if (!opened.has(key)) opened.set(key, fontkit.openSync(file, face));
    fonts[name] = opened.get(key);
  }
  return fonts;
}

/** Writes `text` as one paragraph of runs in `weight`. */
function paragraph(doc, text, { lang, weight, size, gap }) {
  const runs = runsOf(text || " ", preference(lang), fontsFor(lang, weight));
  doc.fontSize(size);
  runs.forEach((run, i) => {
    doc.font(`${run.font}-${weight}`).text(run.text, { continued: i < runs.length - 1 });
  });
  doc.moveDown(gap);
}

/** The project's script: its title, then each episode's heading and text. Resolves to the bytes. */
function scriptPdf(project, episodes) {
  // Loaded on first use: the rest of the service needs no package but Node's own.
  const PDFDocument = require("pdfkit");
  const lang = String(project.lang || "").toLowerCase();
  const doc = new PDFDocument({
    size: "A5",
    margin: 42,
    info: { Title: project.title, Creator: "Sorvanta" },
  });
  for (const weight of ["Regular", "Bold"]) {
    for (const [name, { file, face }] of Object.entries(fontFiles(lang, weight))) {
      doc.registerFont(`${name}-${weight}`, file, face);
    }
  }
  const chunks = [];
  doc.on("data", (chunk) => chunks.push(chunk));
  const done = new Promise((resolve, reject) => {
    doc.on("end", () => resolve(Buffer.concat(chunks)));
    doc.on("error", reject);
  });
  paragraph(doc, project.title, { lang, weight: "Bold", size: 18, gap: 1 });
  for (const episode of episodes) {
    const heading = episodeHeading(lang, episode.episodeNo, episode.title);
    paragraph(doc, heading, { lang, weight: "Bold", size: 13, gap: 0.5 });
    for (const line of String(episode.content).split(/\r?\n/)) {
      if (line.trim()) paragraph(doc, line, { lang, weight: "Regular", size: 10.5, gap: 0.3 });
    }
    doc.moveDown(0.7);
  }
  doc.end();
  return done;
}

module.exports = { scriptPdf, runsOf, fontsFor, preference };
