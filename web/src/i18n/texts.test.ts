import { describe, expect, it } from "vitest";
import { desktopAreas, desktopTranslations } from "./desktop";
import { identicalTexts, untranslatedNames } from "./identical-texts";
import { uiLanguages, type UiLanguageCode } from "./languages";
import { localePackLoaders } from "./localization";
import { packNamespaces, type PackTexts } from "./packs/namespaces";
import { leafKeys, type TextTable } from "./texts";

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

describe("desktop namespace", () => {
  const english = leaves(desktopTranslations.en);

  it.each(uiLanguages.map((row) => row.code))("%s is complete and translated", (code) => {
    expect(translationProblems(code, english, leaves(desktopTranslations[code]))).toEqual([]);
  });

  it("gives every key to one area only", () => {
    const owner = new Map<string, string>();
    const clashes: string[] = [];
    for (const [path, texts] of Object.entries(desktopAreas)) {
      for (const key of leafKeys(texts.en)) {
        if (owner.has(key)) clashes.push(`${key}: ${owner.get(key)} and ${path}`);
        owner.set(key, path);
      }
    }
    expect(clashes).toEqual([]);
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

  it("give every key to one area only", () => {
    const areas = import.meta.glob<PackTexts>(["./packs/*/*.ts", "!./packs/*/index.ts"], {
      eager: true,
      import: "default",
    });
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
