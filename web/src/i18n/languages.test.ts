import { describe, expect, it } from "vitest";
import { detectUiLanguage, isChineseUi, normalizeUiLanguage, uiLanguageInfo } from "./languages";

describe("normalizeUiLanguage", () => {
  it.each([
    ["zh-TW", "Hant"],
    ["zh_HK", "Hant"],
    ["zh-Hant-CN", "Hant"],
    ["zh-MO", "Hant"],
    ["zh", "Hans"],
    ["zh-CN", "Hans"],
    ["zh-SG", "Hans"],
    ["pt-BR", "pt"],
    ["EN-us", "en"],
    ["Hans", "Hans"],
    ["hans", "en"],
    ["it-IT", "en"],
    ["", "en"],
    [undefined, "en"],
    [null, "en"],
    ["  ja  ", "ja"],
    ["fr_CA", "fr"],
  ])("%s gives %s", (tag, code) => {
    expect(normalizeUiLanguage(tag)).toBe(code);
  });

  it("answers the row of the normalised code, English when none matched", () => {
    expect(uiLanguageInfo("zh-TW").resourceDirectory).toBe("zh-Hant");
    expect(uiLanguageInfo("xx").code).toBe("en");
    expect(isChineseUi("zh_CN")).toBe(true);
    expect(isChineseUi("ja")).toBe(false);
  });
});

describe("detectUiLanguage", () => {
  it.each([
    [undefined, ["it-IT", "de-DE"], "de"],
    [undefined, ["en-GB", "fr"], "en"],
    [undefined, ["it", "nl"], "en"],
    [undefined, [], "en"],
    ["Hant", ["de-DE", "fr"], "Hant"],
    ["zh-Hant", ["ko-KR"], "ko"],
  ])("stored %s with %j gives %s", (stored, browser, code) => {
    expect(detectUiLanguage(stored, browser)).toBe(code);
  });
});
