import { describe, expect, it } from "vitest";
import { uiLanguageCodes } from "../../i18n";
import { shotLabel, shotLabelTable, shotLabelTables } from "./shotLabels";

describe("shotLabel", () => {
  const en = shotLabelTable("en");
  it.each([
    ["framing", "Close Up", "Close Up"],
    ["framing", "Extreme Close-Up", "Extreme close-up"],
    ["framing", "  medium closeup ", "Medium close-up"],
    ["framing", "establishing_shot", "Establishing shot"],
    ["framing", "FULL", "Wide shot"],
    ["framing", "", "—"],
    ["framing", "constructor", "constructor"],
    ["movement", "Push", "Push in"],
    ["movement", "stationary", "Fixed"],
    ["movement", "pull-out", "Pull out"],
    ["movement", "dolly zoom", "dolly zoom"],
  ] as const)("%s %j → %s", (kind, value, label) => {
    expect(shotLabel(en, kind, value)).toBe(label);
  });

  it("reads the table of the UI language, English for an unknown one", () => {
    expect(shotLabel(shotLabelTable("zh-CN"), "movement", "push")).toBe("推镜");
    expect(shotLabel(shotLabelTable("xx"), "movement", "push")).toBe("Push in");
  });

  it("has every label in every language, translated", () => {
    const english = shotLabelTables.en;
    for (const code of uiLanguageCodes) {
      const table = shotLabelTables[code];
      for (const kind of ["framing", "movement"] as const) {
        expect(Object.keys(table[kind]).sort()).toEqual(Object.keys(english[kind]).sort());
        if (code === "en") continue;
        const same = Object.entries(table[kind]).filter(
          ([key, label]) => label === (english[kind] as Record<string, string>)[key],
        );
        expect(same.map(([key]) => `${code} ${key}`)).toEqual([]);
      }
    }
  });
});
