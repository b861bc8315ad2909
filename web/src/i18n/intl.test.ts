import { describe, expect, it } from "vitest";
import {
  formatCounter,
  formatDateTime,
  formatInterpolated,
  formatMoney,
  formatPercent,
  formatShortDate,
} from "./intl";

const noon = Date.UTC(2026, 11, 17, 12);

describe("display formats follow the interface language", () => {
  it.each([
    ["en", "Dec 17", "1,280 / 2,000", "60%"],
    ["ja", "12月17日", "1,280 / 2,000", "60%"],
    ["de", "17. Dez.", "1.280 / 2.000", "60\u00a0%"],
    ["Hans", "12月17日", "1,280 / 2,000", "60%"],
    ["fr", "17 déc.", "1\u202f280 / 2\u202f000", "60\u00a0%"],
  ])("%s: %s, %s, %s", (language, date, counter, percent) => {
    expect(formatShortDate(noon, language)).toBe(date);
    expect(formatShortDate(new Date(noon).toISOString(), language)).toBe(date);
    expect(formatCounter(1280, 2000, language)).toBe(counter);
    expect(formatPercent(60, language)).toBe(percent);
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

  it.each([
    [19.99, "usd", "de", "19,99\u00a0$"],
    [1250, "JPY", "ja", "￥1,250"],
    [5, "credits!", "de", "5 credits!"],
    [5, "", "en", "5"],
  ])("writes %s %j in %s as %j", (amount, currency, language, text) => {
    expect(formatMoney(amount, currency, language)).toBe(text);
  });
});
