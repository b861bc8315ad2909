import { describe, expect, it } from "vitest";
import { formatCounter, formatDateTime, formatInterpolated, formatShortDate } from "./intl";

const noon = Date.UTC(2026, 11, 17, 12);

describe("display formats follow the interface language", () => {
  it.each([
    ["en", "Dec 17", "1,280 / 2,000"],
    ["ja", "12月17日", "1,280 / 2,000"],
    ["de", "17. Dez.", "1.280 / 2.000"],
    ["Hans", "12月17日", "1,280 / 2,000"],
    ["fr", "17 déc.", "1\u202f280 / 2\u202f000"],
  ])("%s: %s, %s", (language, date, counter) => {
    expect(formatShortDate(noon, language)).toBe(date);
    expect(formatShortDate(new Date(noon).toISOString(), language)).toBe(date);
    expect(formatCounter(1280, 2000, language)).toBe(counter);
  });

  it.each([0, "", "soon", null, undefined, Number.NaN])("an unknown date %j shows a dash", (v) => {
    expect(formatShortDate(v, "en")).toBe("—");
    expect(formatDateTime(v, "ja")).toBe("—");
  });

  it("formats numbers inside texts and leaves everything else", () => {
    expect(formatInterpolated(1144, "de")).toBe("1.144");
    expect(formatInterpolated("1144", "de")).toBe("1144");
    expect(formatInterpolated(Number.POSITIVE_INFINITY, "en")).toBe(Number.POSITIVE_INFINITY);
    expect(formatInterpolated(undefined, "en")).toBeUndefined();
  });
});
