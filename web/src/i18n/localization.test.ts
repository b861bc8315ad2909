import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { LANGUAGE_STORAGE_KEY } from "./languages";

// Every test gets its own translation instance and pack record.
async function freshLocalization() {
  vi.resetModules();
  return import("./localization");
}

function setBrowserLanguages(languages: string[]) {
  vi.spyOn(navigator, "languages", "get").mockReturnValue(languages);
}

beforeEach(() => {
  localStorage.clear();
  document.documentElement.lang = "en";
  document.documentElement.removeAttribute("dir");
});

afterEach(() => {
  vi.restoreAllMocks();
});

describe("initLocalization", () => {
  it("starts in the detected language without storing it", async () => {
    setBrowserLanguages(["it-IT", "de-DE"]);
    const l10n = await freshLocalization();
    await l10n.initLocalization();
    expect(l10n.i18n.language).toBe("de");
    expect(document.documentElement.lang).toBe("de");
    expect(document.documentElement.dir).toBe("ltr");
    expect(localStorage.getItem(LANGUAGE_STORAGE_KEY)).toBeNull();
    expect([...l10n.loadedLocalePacks].sort()).toEqual(["de", "en"]);
    expect(l10n.i18n.t("common.close")).toBe("Schließen");
  });

  it("prefers a valid stored language and ignores an invalid one", async () => {
    setBrowserLanguages(["ko-KR"]);
    localStorage.setItem(LANGUAGE_STORAGE_KEY, "Hant");
    let l10n = await freshLocalization();
    await l10n.initLocalization();
    expect(l10n.i18n.language).toBe("Hant");

    localStorage.setItem(LANGUAGE_STORAGE_KEY, "zh-Hant");
    l10n = await freshLocalization();
    await l10n.initLocalization();
    expect(l10n.i18n.language).toBe("ko");
  });
});

describe("changeUiLanguage", () => {
  it("switches language, storage, root attributes and the service language", async () => {
    setBrowserLanguages(["en-US"]);
    const l10n = await freshLocalization();
    await l10n.initLocalization();
    expect(l10n.currentApiLanguage()).toBe("en");

    await l10n.changeUiLanguage("Hans");
    expect(document.documentElement.lang).toBe("zh-Hans");
    expect(document.documentElement.dir).toBe("ltr");
    expect(localStorage.getItem(LANGUAGE_STORAGE_KEY)).toBe("Hans");
    expect(l10n.currentApiLanguage()).toBe("Hans");
    expect(l10n.i18n.t("common.signOut")).toBe("退出登录");
  });

  it("loads a pack only once", async () => {
    setBrowserLanguages(["en-US"]);
    const l10n = await freshLocalization();
    await l10n.initLocalization();
    const loadJapanese = vi.spyOn(l10n.localePackLoaders, "ja");
    await l10n.changeUiLanguage("ja");
    await l10n.changeUiLanguage("en");
    await l10n.changeUiLanguage("ja");
    expect(loadJapanese).toHaveBeenCalledTimes(1);
  });

  it("changes nothing when the pack cannot be loaded", async () => {
    setBrowserLanguages(["en-US"]);
    const l10n = await freshLocalization();
    await l10n.initLocalization();
    await l10n.changeUiLanguage("es");
    vi.spyOn(l10n.localePackLoaders, "fr").mockRejectedValue(new Error("chunk failed"));

    await expect(l10n.changeUiLanguage("fr")).rejects.toThrow("chunk failed");
    expect(l10n.i18n.language).toBe("es");
    expect(localStorage.getItem(LANGUAGE_STORAGE_KEY)).toBe("es");
    expect(document.documentElement.lang).toBe("es");
    expect(l10n.loadedLocalePacks.has("fr")).toBe(false);
  });

  it("keeps the language chosen last when an earlier choice's pack arrives later", async () => {
    setBrowserLanguages(["en-US"]);
    const l10n = await freshLocalization();
    await l10n.initLocalization();
    const loadGerman = l10n.localePackLoaders.de;
    let releaseGerman = () => {};
    const germanHeld = new Promise<void>((resolve) => (releaseGerman = resolve));
    vi.spyOn(l10n.localePackLoaders, "de").mockImplementation(async () => {
      await germanHeld;
      return loadGerman();
    });

    const german = l10n.changeUiLanguage("de");
    await l10n.changeUiLanguage("fr");
    releaseGerman();
    await german;
    expect(l10n.i18n.language).toBe("fr");
    expect(localStorage.getItem(LANGUAGE_STORAGE_KEY)).toBe("fr");
    expect(document.documentElement.lang).toBe("fr");
  });

  it("still switches when storage refuses the write", async () => {
    setBrowserLanguages(["en-US"]);
    const l10n = await freshLocalization();
    await l10n.initLocalization();
    vi.spyOn(Storage.prototype, "setItem").mockImplementation(() => {
      throw new DOMException("quota", "QuotaExceededError");
    });
    await l10n.changeUiLanguage("th");
    expect(l10n.i18n.language).toBe("th");
    expect(document.documentElement.lang).toBe("th");
  });
});

describe("lookups", () => {
  it("fall back to English for a key a language lacks, and never answer null", async () => {
    setBrowserLanguages(["es-ES"]);
    const l10n = await freshLocalization();
    await l10n.initLocalization();
    l10n.i18n.addResourceBundle("en", "mine", { probe: { only: "English only" } }, true, true);
    l10n.i18n.addResourceBundle("es", "mine", { probe: { empty: null } }, true, true);
    l10n.i18n.addResourceBundle("en", "mine", { probe: { empty: "English filler" } }, true, true);
    expect(l10n.i18n.t("mine:probe.only")).toBe("English only");
    expect(l10n.i18n.t("mine:probe.empty")).toBe("English filler");
  });

  it("insert values without escaping", async () => {
    setBrowserLanguages(["en-US"]);
    const l10n = await freshLocalization();
    await l10n.initLocalization();
    l10n.i18n.addResourceBundle("en", "desktop", { probe: { name: "Hi {{name}}" } }, true, true);
    expect(l10n.i18n.t("probe.name", { name: "Tom & <Jerry>" })).toBe("Hi Tom & <Jerry>");
  });

  it("pick the plural form and format the count in the language in use", async () => {
    setBrowserLanguages(["en-US"]);
    const l10n = await freshLocalization();
    await l10n.initLocalization();
    const credits = (count: number) => l10n.i18n.t("drama:common.creditsCount", { count });
    expect([credits(1), credits(1280)]).toEqual(["1 credit", "1,280 credits"]);
    await l10n.changeUiLanguage("de");
    expect([credits(1), credits(1280)]).toEqual(["1 Credit", "1.280 Credits"]);
    await l10n.changeUiLanguage("ja");
    expect(credits(1280)).toBe("1,280 クレジット");
  });
});
