import { describe, expect, it } from "vitest";
import { desktopTranslations } from "./desktop";
import { identicalTexts, untranslatedNames } from "./identical-texts";
import { uiLanguages, type UiLanguageCode } from "./languages";
import { localePackLoaders } from "./localization";
import { packNamespaces, type PackTexts } from "./packs/namespaces";
import { leafKeys, type DesktopTexts, type TextTable } from "./texts";

type Leaves = Map<string, string>;

function leaves(table: TextTable, prefix = ""): Leaves {
  const result: Leaves = new Map();
  for (const key of leafKeys(table)) {
    const value = key.split(".").reduce<unknown>((node, part) => (node as TextTable)[part], table);
    result.set(`${prefix}${key}`, value as string);
  }
  return result;
}

async function packLeaves(code: UiLanguageCode): Promise<Leaves> {
  const pack = (await localePackLoaders[code]()) as Record<string, TextTable>;
  const result: Leaves = new Map();
  for (const [namespace, table] of Object.entries(pack)) {
    for (const [key, text] of leaves(table, `${namespace}:`)) result.set(key, text);
  }
  return result;
}

const placeholders = (text: string) =>
  [...text.matchAll(/\{\{\s*([\w.]+)[^}]*\}\}/g)].map((m) => m[1]).sort();

function isLanguageNeutral(text: string): boolean {
  let rest = text.replace(/\{\{[^}]*\}\}/g, "");
  for (const name of untranslatedNames) rest = rest.split(name).join("");
  return !/\p{L}/u.test(rest);
}

function translationProblems(code: UiLanguageCode, english: Leaves, texts: Leaves): string[] {
  const problems: string[] = [];
  for (const key of english.keys()) if (!texts.has(key)) problems.push(`${code} lacks ${key}`);
  for (const [key, text] of texts) {
    const source = english.get(key);
    if (source === undefined) {
      problems.push(`${code} has ${key}, English does not`);
      continue;
    }
    if (typeof text !== "string" || text.trim() === "") problems.push(`${code} ${key} is empty`);
    else if (/<\/?[a-z][^>]*>/i.test(text)) problems.push(`${code} ${key} holds HTML`);
    else if (placeholders(text).join() !== placeholders(source).join())
      problems.push(`${code} ${key} placeholders differ from English`);
    else if (
      code !== "en" &&
      text === source &&
      !isLanguageNeutral(text) &&
      !(identicalTexts[code] ?? []).includes(text)
    )
      problems.push(`${code} ${key} is not translated: ${text}`);
  }
  return problems;
}

const pluralForm = /_(?:zero|one|two|few|many|other)$/;

// "{{bal}} credits": a number before a counted noun. i18next picks a plural form by `count` only,
// so such a number must come as `count`. Placeholders that hold words, and the few English verbs
// that follow a placeholder, are not counts.
const numberBeforeNoun = /\{\{\s*(\w+)[^}]*\}\}\s+([a-z]{2,}s)\b/g;
const wordPlaceholders = new Set(["count", "name", "title", "label"]);
const verbsAfterPlaceholder = new Set(["leaves", "stars", "starts"]);

/** A text that takes `count` is one of a plural's forms, and the plural has both one and other. */
function pluralProblems(english: Leaves): string[] {
  const problems: string[] = [];
  for (const [key, text] of english) {
    for (const [, name, noun] of text.matchAll(numberBeforeNoun))
      if (!wordPlaceholders.has(name) && !verbsAfterPlaceholder.has(noun))
        problems.push(`${key} counts ${noun} by {{${name}}}, not by count`);
    if (!placeholders(text).includes("count")) continue;
    const base = key.replace(pluralForm, "");
    if (base === key) problems.push(`${key} takes count but is no plural form`);
    for (const form of ["one", "other"])
      if (base !== key && !english.has(`${base}_${form}`)) problems.push(`${base} lacks _${form}`);
  }
  return [...new Set(problems)];
}

describe("plural forms", () => {
  it("every English desktop text taking count has its plural forms", () => {
    expect(pluralProblems(leaves(desktopTranslations.en))).toEqual([]);
  });

  it("every English pack text taking count has its plural forms", async () => {
    expect(pluralProblems(await packLeaves("en"))).toEqual([]);
  });

  it("finds a count without plural forms or a number counting under another name", () => {
    const english: Leaves = new Map([
      ["a.episodes", "{{count}} episodes"],
      ["a.shots_other", "{{count}} shots"],
      ["a.cuts_one", "{{count}} cut"],
      ["a.cuts_other", "{{count}} cuts"],
      ["a.line", "Line {{n}}"],
      ["a.left", "Charged as it runs · {{bal}} credits left"],
      ["a.stats", "{{chapters}} chapters → {{episodes}} episodes"],
      ["a.star", "{{name}} stars, with your photo in the shot."],
      ["a.size", "Up to {{max}} MB"],
    ]);
    expect(pluralProblems(english)).toEqual([
      "a.episodes takes count but is no plural form",
      "a.shots lacks _one",
      "a.left counts credits by {{bal}}, not by count",
      "a.stats counts chapters by {{chapters}}, not by count",
      "a.stats counts episodes by {{episodes}}, not by count",
    ]);
  });
});

describe("desktop namespace", () => {
  const english = leaves(desktopTranslations.en);

  it.each(uiLanguages.map((row) => row.code))("%s is complete and translated", (code) => {
    expect(translationProblems(code, english, leaves(desktopTranslations[code]))).toEqual([]);
  });
});

describe("language packs", () => {
  it.each(uiLanguages.map((row) => row.code))(
    "%s exports the thirteen namespaces",
    async (code) => {
      const pack = await localePackLoaders[code]();
      expect(Object.keys(pack).sort()).toEqual([...packNamespaces].sort());
    },
  );

  it.each(uiLanguages.map((row) => row.code))("%s is complete and translated", async (code) => {
    const english = await packLeaves("en");
    expect(translationProblems(code, english, await packLeaves(code))).toEqual([]);
  });
});

describe("area files", () => {
  it("give every key to one area only", () => {
    const areas = import.meta.glob<PackTexts | DesktopTexts>(
      ["./{packs,desktop}/*/*.ts", "!./packs/*/index.ts"],
      { eager: true, import: "default" },
    );
    const owner = new Map<string, string>();
    const clashes: string[] = [];
    for (const [path, texts] of Object.entries(areas)) {
      const language = path.split("/")[2];
      for (const [namespace, table] of Object.entries(texts)) {
        for (const key of leafKeys(table ?? {})) {
          const id = `${language} ${namespace}:${key}`;
          if (owner.has(id)) clashes.push(`${id}: ${owner.get(id)} and ${path}`);
          owner.set(id, path);
        }
      }
    }
    expect(clashes).toEqual([]);
  });
});
