import { readdirSync, readFileSync } from "node:fs";
import { describe, expect, it } from "vitest";

// The build keeps one style sheet, so a screen's rule would reach every other screen. Each screen
// folder names its classes with its own prefix and anchors every selector on one of them; the
// shared pieces live in ui/ and may be adjusted only inside a screen's own classes.
const screenPrefixes: Record<string, string> = {
  account: "account-",
  updater: "updater-",
  "workspace/academy": "academy-",
  "workspace/add-episode": "add-episode-",
  "workspace/cast-library": "cast-",
  "workspace/chooser": "chooser-",
  "workspace/collections": "collection-",
  "workspace/creation": "creation-",
  "workspace/outline-review": "outline-",
  "workspace/production-sheet": "production-",
  "workspace/project-characters": "character-",
  "workspace/project-settings": "project-settings-",
  "workspace/quick-cast-creator": "quick-cast-",
  "workspace/quick-clip": "clip-",
  "workspace/shot-editor": "shot-editor-",
  "workspace/showcase": "showcase-",
  "workspace/workbench": "workbench-",
  "workspace/works": "works-",
};

// Read from disk: the test runner hands style sheets imported as text over empty.
const sourceRoot = `${import.meta.dirname}/../..`;
const styleSheets = Object.fromEntries(
  readdirSync(sourceRoot, { recursive: true, encoding: "utf8" })
    .filter((file) => file.endsWith(".css"))
    .map((file) => [`/src/${file}`, readFileSync(`${sourceRoot}/${file}`, "utf8")]),
);

function folderOf(file: string): string {
  const parts = file.split("/");
  return parts[0] === "workspace" ? `workspace/${parts[1]}` : parts[0];
}

/** Every selector of a sheet, split at its top-level commas; keyframe steps left out. */
function selectorsOf(css: string): string[] {
  const text = css.replace(/\/\*[\s\S]*?\*\//g, "");
  const selectors: string[] = [];
  const stack: boolean[] = [];
  let start = 0;
  for (let i = 0; i < text.length; i++) {
    const char = text[i];
    if (char === "{") {
      const prelude = text.slice(start, i).trim();
      const inKeyframes = stack.includes(true);
      stack.push(prelude.startsWith("@keyframes"));
      if (!prelude.startsWith("@") && !inKeyframes) selectors.push(...splitTopLevel(prelude));
      start = i + 1;
    } else if (char === "}") {
      stack.pop();
      start = i + 1;
    } else if (char === ";") {
      start = i + 1;
    }
  }
  return selectors.map((selector) => selector.trim()).filter(Boolean);
}

function splitTopLevel(prelude: string): string[] {
  const parts: string[] = [];
  let depth = 0;
  let from = 0;
  for (let i = 0; i < prelude.length; i++) {
    if (prelude[i] === "(") depth++;
    else if (prelude[i] === ")") depth--;
    else if (prelude[i] === "," && depth === 0) {
      parts.push(prelude.slice(from, i));
      from = i + 1;
    }
  }
  parts.push(prelude.slice(from));
  return parts;
}

const classesOf = (selector: string) =>
  Array.from(selector.replace(/\[[^\]]*\]/g, "").matchAll(/\.(-?[_a-zA-Z][\w-]*)/g), (m) => m[1]);

const isState = (name: string) => /^(is|has)-/.test(name);
const ownsClass = (prefix: string, name: string) =>
  name.startsWith(prefix) || name === prefix.slice(0, -1);

/** What is wrong with one screen's selector, or null. */
function scopeProblem(
  selector: string,
  prefix: string,
  shared: ReadonlySet<string>,
): string | null {
  const names = classesOf(selector);
  if (!names.some((name) => ownsClass(prefix, name))) return `no ${prefix}* class to stay inside`;
  const foreign = names.find(
    (name) => !ownsClass(prefix, name) && !isState(name) && !shared.has(name),
  );
  return foreign ? `.${foreign} belongs to no shared piece and lacks ${prefix}` : null;
}

const sheets = Object.entries(styleSheets).map(([path, css]) => {
  const file = path.replace(/^\/src\//, "");
  return { file, folder: folderOf(file), selectors: selectorsOf(css) };
});
const sharedClasses = new Set(
  sheets
    .filter((sheet) => sheet.folder === "ui")
    .flatMap((sheet) => sheet.selectors.flatMap(classesOf)),
);

describe("style scopes", () => {
  it("knows every folder that has a style sheet", () => {
    expect(sheets.length).toBeGreaterThan(20);
    expect(sheets.flatMap((sheet) => sheet.selectors).length).toBeGreaterThan(500);
    const unknown = sheets
      .map((sheet) => sheet.folder)
      .filter((folder) => folder !== "ui" && folder !== "shell" && !(folder in screenPrefixes));
    expect(unknown).toEqual([]);
  });

  it("gives no two screens overlapping prefixes", () => {
    const prefixes = Object.values(screenPrefixes);
    const overlaps = prefixes.filter((a) => prefixes.some((b) => a !== b && a.startsWith(b)));
    expect(overlaps).toEqual([]);
  });

  it("keeps every screen's selectors inside its own classes", () => {
    const problems = sheets.flatMap((sheet) => {
      const prefix = screenPrefixes[sheet.folder];
      if (!prefix) return [];
      return sheet.selectors.flatMap((selector) => {
        const problem = scopeProblem(selector, prefix, sharedClasses);
        return problem ? [`${sheet.file}: ${selector} (${problem})`] : [];
      });
    });
    expect(problems).toEqual([]);
  });

  it("keeps the shared pieces and the shell out of the screens' names", () => {
    const prefixes = Object.values(screenPrefixes);
    const taken = sheets
      .filter((sheet) => sheet.folder === "ui" || sheet.folder === "shell")
      .flatMap((sheet) => sheet.selectors.flatMap(classesOf).map((name) => ({ sheet, name })))
      .filter(({ name }) => prefixes.some((prefix) => ownsClass(prefix, name)))
      .map(({ sheet, name }) => `${sheet.file}: .${name}`);
    expect(taken).toEqual([]);
  });

  it.each([
    [".works-card .primary-button", "works-", null],
    [".works-card.is-active", "works-", null],
    [".chip", "works-", "no works-* class to stay inside"],
    ["video", "works-", "no works-* class to stay inside"],
    [".works-card .shot-card", "works-", ".shot-card belongs to no shared piece and lacks works-"],
    [":is(.works-card, .works-row) > p", "works-", null],
  ])("judges %s in a screen with prefix %s", (selector, prefix, problem) => {
    expect(scopeProblem(selector, prefix, new Set(["primary-button", "chip"]))).toBe(problem);
  });
});
