"use strict";
// The script PDF prints every interface language: each letter lands in a font
// that has it, and the fonts are embedded.
const test = require("node:test");
const assert = require("node:assert/strict");
const { runsOf, fontsFor, preference, scriptPdf } = require("../lib/script-pdf");

// One line per interface language, each with the ellipsis that used to print as "?".
const LINES = {
  en: "The Umbrella Exchange … Episode 1",
  hans: "雨伞交换 … 第一集：错位的线",
  hant: "雨傘交換 … 第一集：錯位的線",
  ja: "夜勤のパン屋 … 第1話「はじまりの光」",
  ko: "우산 교환 … 제1화: 첫 번째 빛",
  es: "El intercambio de paraguas … «Episodio 1»",
  th: "การแลกร่ม … ตอนที่ 1",
  id: "Pertukaran Payung … Episode 1",
  pt: "A troca de guarda-chuvas … Episódio 1",
  de: "Der Schirmtausch … „Folge 1“ – Größe",
  fr: "L’échange de parapluies … Épisode 1",
};

for (const [lang, line] of Object.entries(LINES)) {
  test(`every letter of a ${lang} line has a glyph in its run's font`, () => {
    const fonts = fontsFor(lang, "Regular");
    const runs = runsOf(line, preference(lang), fonts);
    assert.equal(runs.map((run) => run.text).join(""), line);
    for (const run of runs) {
      for (const letter of run.text) {
        assert.ok(
          fonts[run.font].hasGlyphForCodePoint(letter.codePointAt(0)),
          `${JSON.stringify(letter)} in ${run.font}`,
        );
      }
    }
  });
}

test("a Korean project's script embeds the Korean CJK face and Thai", async () => {
  const pdf = await scriptPdf({ title: LINES.ko, lang: "ko" }, [
    { episodeNo: 1, title: "첫 번째 빛", content: `${LINES.th}\n${LINES.de}` },
  ]);
  const text = pdf.toString("latin1");
  assert.match(text, /^%PDF-/);
  assert.match(text, /%%EOF\s*$/);
  for (const font of ["NotoSansCJKkr-Bold", "NotoSansCJKkr-Regular", "NotoSansThai-Regular"]) {
    assert.match(text, new RegExp(`/BaseFont /[A-Z]{6}\\+${font}`), font);
  }
});
