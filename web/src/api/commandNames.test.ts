import { describe, expect, it } from "vitest";
import commandList from "../../../src/app/commands.json";

// The page reaches the native side only through invokeCommand and invokeShell; the bridge
// itself forwards whatever name it is given, so it is left out of the scan. Names starting with
// "plugin:" are the window shell's own commands, granted by its permission list, not commands of
// the table.
const sources = import.meta.glob<string>(
  ["../**/*.{ts,tsx}", "!../**/*.test.{ts,tsx}", "!../bridge/**"],
  { eager: true, query: "?raw", import: "default" },
);

const call = /\binvoke(?:Command|Shell)\s*(?:<.*?>)?\(\s*/g;

/** The command names each file sends, and the calls whose name is not a plain string. */
function sentCommands() {
  const names = new Map<string, string[]>();
  const unnamed: string[] = [];
  for (const [file, text] of Object.entries(sources)) {
    for (const match of text.matchAll(call)) {
      const rest = text.slice(match.index + match[0].length);
      const name = /^"([^"]+)"/.exec(rest)?.[1];
      if (!name) {
        unnamed.push(`${file}: ${rest.slice(0, 40)}`);
        continue;
      }
      if (name.startsWith("plugin:")) continue;
      names.set(name, [...(names.get(name) ?? []), file]);
    }
  }
  return { names, unnamed };
}

describe("native command names", () => {
  const { names, unnamed } = sentCommands();

  it("are plain strings at every call", () => {
    expect(names.size).toBeGreaterThan(0);
    expect(unnamed).toEqual([]);
  });

  it("are the native command table less the commands the page never sends", () => {
    const expected = commandList.commands.filter(
      (name) => !commandList.notSentByPage.includes(name),
    );
    expect([...names.keys()].sort()).toEqual(expected.sort());
  });

  it("are each sent from one module", () => {
    const repeated = [...names].filter(([, files]) => new Set(files).size > 1);
    expect(repeated).toEqual([]);
  });

  it("list only commands of the table as never sent", () => {
    for (const name of commandList.notSentByPage) {
      expect(commandList.commands).toContain(name);
    }
    expect(new Set(commandList.commands).size).toBe(commandList.commands.length);
  });
});
