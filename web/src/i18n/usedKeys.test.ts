import ts from "typescript";
import { describe, expect, it } from "vitest";
import { desktopTranslations } from "./desktop";
import { localePackLoaders } from "./localization";
import { packNamespaces } from "./packs/namespaces";
import { leafKeys, type TextTable } from "./texts";

/*
 * Every translation key the page's code names exists in English (the "desktop" namespace or the
 * English pack). The sources are read as text and parsed, never run. What counts as a key:
 *
 * - the first argument of `t(...)` / `i18n.t(...)` and an `i18nKey` attribute: a string, or each
 *   branch of `a ? "x" : "y"` and `a ?? "x"` / `a || "x"`;
 * - a template literal there, `t(\`drama:status.${s}\`)`: its fixed start must begin at least one
 *   key (a prefix that matches nothing is a lookup that can never succeed);
 * - any other string in the code that has the shape of a key of a namespace that exists:
 *   "ns:family.key", or "family.key" whose family is a top-level family of the file's namespaces
 *   (keys kept in tables, such as navigation rows or status labels).
 *
 * A key without "ns:" belongs to the namespaces the file passes to `useTranslation` ("desktop"
 * when it passes none); it may be found in any of them, as i18next looks them up in order.
 * A plural key is found through its `_one`/`_other` forms.
 */

const sources = import.meta.glob<string>(
  ["../**/*.{ts,tsx}", "!../**/*.test.{ts,tsx}", "!../i18n/desktop/**", "!../i18n/packs/**"],
  { eager: true, query: "?raw", import: "default" },
);

type Keys = Map<string, Set<string>>;

async function englishKeys(): Promise<Keys> {
  const keys: Keys = new Map([["desktop", new Set(leafKeys(desktopTranslations.en))]]);
  const pack = (await localePackLoaders.en()) as Record<string, TextTable>;
  for (const namespace of packNamespaces) keys.set(namespace, new Set(leafKeys(pack[namespace])));
  return keys;
}

interface Use {
  file: string;
  line: number;
  text: string;
  /** The fixed start of a template literal: at least one key must begin with it. */
  prefix: boolean;
  /** Named only by its shape, outside a lookup: checked when its family exists. */
  byShape: boolean;
}

const keyShape = /^(?:([a-z][A-Za-z]*):)?([A-Za-z][\w-]*)(?:\.[\w-]+)+$/;

function isLookup(call: ts.CallExpression): boolean {
  const callee = call.expression;
  if (ts.isIdentifier(callee)) return callee.text === "t";
  return ts.isPropertyAccessExpression(callee) && callee.name.text === "t";
}

function isModuleName(node: ts.Node): boolean {
  const parent = node.parent;
  return (
    ts.isImportDeclaration(parent) ||
    ts.isExportDeclaration(parent) ||
    ts.isExternalModuleReference(parent) ||
    (ts.isCallExpression(parent) && parent.expression.kind === ts.SyntaxKind.ImportKeyword)
  );
}

/** The keys a lookup's argument can produce. */
function lookupKeys(
  node: ts.Expression,
  found: (node: ts.Node, text: string, prefix: boolean) => void,
) {
  if (ts.isStringLiteral(node) || ts.isNoSubstitutionTemplateLiteral(node)) {
    found(node, node.text, false);
  } else if (ts.isTemplateExpression(node)) {
    found(node, node.head.text, true);
  } else if (ts.isConditionalExpression(node)) {
    lookupKeys(node.whenTrue, found);
    lookupKeys(node.whenFalse, found);
  } else if (
    ts.isBinaryExpression(node) &&
    (node.operatorToken.kind === ts.SyntaxKind.QuestionQuestionToken ||
      node.operatorToken.kind === ts.SyntaxKind.BarBarToken)
  ) {
    lookupKeys(node.left, found);
    lookupKeys(node.right, found);
  } else if (ts.isParenthesizedExpression(node) || ts.isAsExpression(node)) {
    lookupKeys(node.expression, found);
  }
}

/** The namespaces passed to `useTranslation` in a file; "desktop" when none are. */
function fileNamespaces(source: ts.SourceFile): string[] {
  const namespaces = new Set<string>();
  const visit = (node: ts.Node) => {
    if (
      ts.isCallExpression(node) &&
      ts.isIdentifier(node.expression) &&
      node.expression.text === "useTranslation"
    ) {
      const [first] = node.arguments;
      if (!first) namespaces.add("desktop");
      else if (ts.isStringLiteral(first)) namespaces.add(first.text);
      else if (ts.isArrayLiteralExpression(first)) {
        for (const element of first.elements) {
          if (ts.isStringLiteral(element)) namespaces.add(element.text);
        }
      }
    }
    ts.forEachChild(node, visit);
  };
  visit(source);
  return namespaces.size ? [...namespaces] : ["desktop"];
}

function usesIn(file: string, text: string): { uses: Use[]; namespaces: string[] } {
  const kind = file.endsWith(".tsx") ? ts.ScriptKind.TSX : ts.ScriptKind.TS;
  const source = ts.createSourceFile(file, text, ts.ScriptTarget.Latest, true, kind);
  const uses: Use[] = [];
  const looked = new Set<ts.Node>();
  const add = (node: ts.Node, key: string, prefix: boolean, byShape: boolean) => {
    looked.add(node);
    const line = source.getLineAndCharacterOfPosition(node.getStart(source)).line + 1;
    uses.push({ file, line, text: key, prefix, byShape });
  };
  const lookup = (node: ts.Node, key: string, prefix: boolean) => add(node, key, prefix, false);
  const visit = (node: ts.Node) => {
    if (ts.isCallExpression(node) && isLookup(node) && node.arguments[0]) {
      lookupKeys(node.arguments[0], lookup);
    } else if (ts.isJsxAttribute(node) && node.name.getText(source) === "i18nKey") {
      const value = node.initializer;
      if (value && ts.isStringLiteral(value)) lookup(value, value.text, false);
      else if (value && ts.isJsxExpression(value) && value.expression) {
        lookupKeys(value.expression, lookup);
      }
    } else if (
      (ts.isStringLiteral(node) || ts.isNoSubstitutionTemplateLiteral(node)) &&
      !looked.has(node) &&
      !isModuleName(node) &&
      keyShape.test(node.text)
    ) {
      add(node, node.text, false, true);
    }
    ts.forEachChild(node, visit);
  };
  visit(source);
  return { uses, namespaces: fileNamespaces(source) };
}

/** What is wrong with one use, or null when its key exists (or a shaped string is no key). */
function problem(use: Use, namespaces: string[], keys: Keys): string | null {
  const separator = use.text.indexOf(":");
  const named = separator > 0 ? use.text.slice(0, separator) : null;
  const key = named ? use.text.slice(separator + 1) : use.text;
  if (named && !keys.has(named)) {
    return use.byShape ? null : `unknown namespace "${named}"`;
  }
  const candidates = (named ? [named] : namespaces).filter((namespace) => keys.has(namespace));
  if (use.byShape) {
    const family = key.split(".")[0];
    const familyExists = candidates.some((namespace) =>
      [...keys.get(namespace)!].some((known) => known.startsWith(`${family}.`)),
    );
    if (!named && !familyExists) return null;
  }
  const found = candidates.some((namespace) => {
    const known = keys.get(namespace)!;
    if (use.prefix) return [...known].some((candidate) => candidate.startsWith(key));
    return known.has(key) || known.has(`${key}_one`) || known.has(`${key}_other`);
  });
  if (found) return null;
  const where = candidates.join(", ") || "no namespace";
  return use.prefix ? `no key in ${where} starts with "${key}"` : `"${key}" is not in ${where}`;
}

function problemsIn(files: Record<string, string>, keys: Keys): string[] {
  return Object.entries(files).flatMap(([file, text]) => {
    const { uses, namespaces } = usesIn(file, text);
    return uses.flatMap((use) => {
      const found = problem(use, namespaces, keys);
      return found ? [`${use.file}:${use.line}: ${found}`] : [];
    });
  });
}

describe("translation keys named in the code", () => {
  it("exist in English", async () => {
    expect(Object.keys(sources).length).toBeGreaterThan(20);
    expect(problemsIn(sources, await englishKeys())).toEqual([]);
  });

  const keys: Keys = new Map([
    ["desktop", new Set(["updater.title", "updater.status.current", "account.items_one"])],
    ["drama", new Set(["home.title", "status.draft"])],
  ]);
  it.each([
    ['t("updater.title")', []],
    ['t("updater.missing")', ['"updater.missing" is not in desktop']],
    ['i18n.t("drama:home.title")', []],
    ['t("drama:home.gone")', ['"home.gone" is not in drama']],
    ['t("nowhere:home.title")', ['unknown namespace "nowhere"']],
    ['t(ready ? "updater.title" : "updater.late")', ['"updater.late" is not in desktop']],
    ['t(mode === "phone" ? "updater.title" : "updater.title")', []],
    ['t("account.items", { count })', []],
    ["t(`updater.status.${phase}`)", []],
    ["t(`updater.phase.${phase}`)", ['no key in desktop starts with "updater.phase."']],
    ['const { t } = useTranslation("drama"); t("home.title")', []],
    ['const { t } = useTranslation(["desktop", "drama"]); t("status.draft")', []],
    ['const rows = [{ labelKey: "drama:status.gone" }]', ['"status.gone" is not in drama']],
    ['const rows = { badge: "updater.gone" }', ['"updater.gone" is not in desktop']],
    ['const host = "api.sorvanta.com"; const file = "index.html"', []],
    ['import "./updater.css"', []],
  ])("%s", (code, expected) => {
    const found = problemsIn({ "probe.tsx": code }, keys).map((line) => line.replace(/^.*?: /, ""));
    expect(found).toEqual(expected);
  });
});
