import { afterEach, describe, expect, it, vi } from "vitest";
import { installFakeShell } from "../bridge/fakeShell";
import * as commands from "./commands";
import { isServiceUnreachable, noteServiceAnswered } from "./serviceReach";

const language = vi.hoisted(() => ({ current: "ja" }));
vi.mock("../i18n", async (original) => ({
  ...(await original<typeof import("../i18n")>()),
  currentApiLanguage: () => language.current,
}));

afterEach(() => {
  delete window.__SORVANTA_SHELL__;
  language.current = "ja";
});

type Call = () => Promise<unknown>;

describe("outside the desktop shell", () => {
  it("answers the preview app info, no session and a quiet sign-out", async () => {
    await expect(commands.getAppInfo()).resolves.toEqual({
      appleAuthMode: "web",
      distributionChannel: "direct",
      name: "Sorvanta Studio",
      version: "web preview",
      platform: "browser",
    });
    await expect(commands.hasAccessToken()).resolves.toBe(false);
    await expect(commands.clearAccessToken()).resolves.toBeUndefined();
  });

  const signIn = "Account sign-in is only available in the desktop app.";
  const verification = "Account verification is only available in the desktop app.";
  it.each<[string, Call, string]>([
    ["authSendEmailCode", () => commands.authSendEmailCode("a@b.c"), signIn],
    ["authLoginEmail", () => commands.authLoginEmail("a@b.c", "1"), signIn],
    ["authSendPhoneCode", () => commands.authSendPhoneCode("1"), signIn],
    ["authLoginPhone", () => commands.authLoginPhone("1", "2"), signIn],
    ["accountSendEmailCode", () => commands.accountSendEmailCode("a@b.c"), verification],
    ["accountSendPhoneCode", () => commands.accountSendPhoneCode("1"), verification],
    [
      "authLoginApple",
      () => commands.authLoginApple(),
      "Apple sign-in is only available in the desktop app.",
    ],
    [
      "accountBindApple",
      () => commands.accountBindApple(),
      "Apple account binding is only available in the desktop app.",
    ],
    ["storeProducts", () => commands.storeProducts(), "STORE_UNAVAILABLE"],
    ["storePurchase", () => commands.storePurchase("p"), "STORE_UNAVAILABLE"],
    ["storeRestore", () => commands.storeRestore(), "STORE_UNAVAILABLE"],
    ["openWebBilling", () => commands.openWebBilling(), "WEB_BILLING_UNAVAILABLE"],
    ["openWebsitePricing", () => commands.openWebsitePricing(), "WEB_BILLING_UNAVAILABLE"],
    [
      "apiGet",
      () => commands.apiGet("v1/feedback"),
      "Live API sync is only available in the desktop app.",
    ],
    [
      "apiPost",
      () => commands.apiPost("v1/feedback", {}),
      "Live API sync is only available in the desktop app.",
    ],
    [
      "selectAndParseDocument",
      () => commands.selectAndParseDocument(),
      "Document import is only available in the desktop app.",
    ],
    [
      "selectAndUploadImage",
      () => commands.selectAndUploadImage(),
      "Image upload is only available in the desktop app.",
    ],
    [
      "selectAndUploadStoryboardImage",
      () => commands.selectAndUploadStoryboardImage(3),
      "Storyboard upload is only available in the desktop app.",
    ],
    [
      "selectAndUploadCharacterReference",
      () => commands.selectAndUploadCharacterReference(3),
      "Character reference upload is only available in the desktop app.",
    ],
    [
      "selectAndUploadFeedbackScreenshot",
      () => commands.selectAndUploadFeedbackScreenshot(),
      "Feedback screenshot upload is only available in the desktop app.",
    ],
    [
      "selectAndUploadAvatar",
      () => commands.selectAndUploadAvatar(),
      "Avatar upload is only available in the desktop app.",
    ],
    [
      "saveRemoteFile",
      () => commands.saveRemoteFile("https://x", "a.mp4", "video"),
      "File export is only available in the desktop app.",
    ],
  ])("%s refuses with its text", async (_name, call, text) => {
    await expect(call()).rejects.toThrow(new Error(text));
  });
});

describe("inside the desktop shell", () => {
  it.each<[Call, string, Record<string, unknown>]>([
    [() => commands.getAppInfo(), "app_info", {}],
    [() => commands.hasAccessToken(), "has_access_token", {}],
    [() => commands.clearAccessToken(), "clear_access_token", {}],
    [
      () => commands.authSendEmailCode("a@b.c"),
      "auth_send_email_code",
      { email: "a@b.c", language: "ja" },
    ],
    [
      () => commands.authLoginEmail("a@b.c", "123456", "ko"),
      "auth_login_email",
      { email: "a@b.c", code: "123456", language: "ko" },
    ],
    [
      () => commands.authSendPhoneCode("138"),
      "auth_send_phone_code",
      { phone: "138", language: "ja" },
    ],
    [
      () => commands.authLoginPhone("138", "9"),
      "auth_login_phone",
      { phone: "138", code: "9", language: "ja" },
    ],
    [
      () => commands.accountSendEmailCode("a@b.c"),
      "account_send_email_code",
      { email: "a@b.c", language: "ja" },
    ],
    [
      () => commands.accountSendPhoneCode("138"),
      "account_send_phone_code",
      { language: "ja", phone: "138" },
    ],
    [() => commands.authLoginApple(), "auth_login_apple", { language: "ja" }],
    [() => commands.accountBindApple(), "account_bind_apple", { language: "ja" }],
    [() => commands.storeProducts(), "store_products", {}],
    [() => commands.storePurchase("gold"), "store_purchase", { language: "ja", productId: "gold" }],
    [() => commands.storeRestore(), "store_restore", { language: "ja" }],
    [() => commands.openWebBilling(), "open_web_billing", { language: "ja" }],
    [() => commands.openWebsitePricing("Hant"), "open_website_pricing", { locale: "zh-Hant" }],
    [
      () => commands.apiGet("v1/feedback"),
      "api_request",
      { language: "ja", method: "GET", path: "v1/feedback" },
    ],
    [
      () => commands.apiPost("v1/feedback", { a: 1 }),
      "api_request",
      { body: { a: 1 }, language: "ja", method: "POST", path: "v1/feedback" },
    ],
    [
      () => commands.apiPut("v1/x", { a: 1 }, "de"),
      "api_request",
      { body: { a: 1 }, language: "de", method: "PUT", path: "v1/x" },
    ],
    [
      () => commands.apiPatch("v1/x", undefined),
      "api_request",
      { language: "ja", method: "PATCH", path: "v1/x" },
    ],
    [
      () => commands.apiDelete("v1/x"),
      "api_request",
      { language: "ja", method: "DELETE", path: "v1/x" },
    ],
    [() => commands.selectAndParseDocument(), "select_and_parse_document", { language: "ja" }],
    [() => commands.selectAndUploadImage(), "select_and_upload_image", { language: "ja" }],
    [
      () => commands.selectAndUploadStoryboardImage(7),
      "select_and_upload_storyboard_image",
      { language: "ja", storyboardId: 7 },
    ],
    [
      () => commands.selectAndUploadCharacterReference(8),
      "select_and_upload_character_reference",
      { characterId: 8, language: "ja" },
    ],
    [
      () => commands.selectAndUploadFeedbackScreenshot(),
      "select_and_upload_feedback_screenshot",
      { language: "ja" },
    ],
    [() => commands.selectAndUploadAvatar(), "select_and_upload_avatar", { language: "ja" }],
    [
      () => commands.saveRemoteFile("https://cos.test/a.pdf", "Script.pdf", "pdf"),
      "save_remote_file",
      { kind: "pdf", suggestedName: "Script.pdf", url: "https://cos.test/a.pdf" },
    ],
  ])("sends %#: %s with exactly its arguments", async (call, command, args) => {
    const shell = installFakeShell(() => null);
    await call();
    expect(shell.calls).toEqual([{ command, args }]);
  });

  it.each<[Call, { repeated: true } | undefined]>([
    [() => commands.apiGetRepeated("v1/x"), { repeated: true }],
    [() => commands.apiGet("v1/x"), undefined],
  ])("marks only a repeated read for the bridge (%#)", async (call, options) => {
    const shell = installFakeShell(() => ({ status: 200, body: {} }));
    await call();
    expect(shell.calls).toStrictEqual([
      {
        command: "api_request",
        args: { language: "ja", method: "GET", path: "v1/x" },
        ...(options ? { options } : {}),
      },
    ]);
  });

  it("reads the current language at each call", async () => {
    const shell = installFakeShell(() => null);
    await commands.apiGet("v1/feedback");
    language.current = "Hans";
    await commands.apiGet("v1/feedback");
    expect(shell.calls.map((call) => call.args?.language)).toEqual(["ja", "Hans"]);
  });

  it("drops the billing hand-off's answer and passes other answers on unchanged", async () => {
    installFakeShell(() => ({ status: 200, body: { error: 0 } }));
    await expect(commands.openWebBilling()).resolves.toBeUndefined();
    await expect(commands.apiGet("v1/feedback")).resolves.toEqual({
      status: 200,
      body: { error: 0 },
    });
  });

  it("hands the native error text on", async () => {
    installFakeShell(() => {
      throw " STORE_UNAVAILABLE: not offered ";
    });
    await expect(commands.storeProducts()).rejects.toThrow("STORE_UNAVAILABLE: not offered");
  });
});

describe("toWebsitePricingLocale", () => {
  it.each([
    ["Hans", "zh-Hans"],
    ["zh-TW", "zh-Hant"],
    ["de", "en"],
    ["fr-FR", "en"],
    ["ja", "ja"],
    ["pt-BR", "pt"],
    ["it", "en"],
  ])("%s gives %s", (language, locale) => {
    expect(commands.toWebsitePricingLocale(language)).toBe(locale);
  });
});

describe("every service request", () => {
  afterEach(() => noteServiceAnswered());

  it("tells whether it reached the service: two cut in a row is an outage, an answer ends it", async () => {
    let reply: () => unknown = () => {
      throw new Error("SORVANTA_NETWORK_ERROR");
    };
    installFakeShell(() => reply());
    const get = () => commands.apiGet("v1/tobrel/drama/project/9").catch(() => undefined);
    await get();
    await get();
    expect(isServiceUnreachable()).toBe(true);
    reply = () => ({ status: 404, body: {} });
    await get();
    expect(isServiceUnreachable()).toBe(false);
  });
});
