import { invokeCommand, isDesktopShell, type InvokeOptions } from "../bridge";
import { currentApiLanguage, normalizeUiLanguage } from "../i18n";
import { noteRequestOutcome } from "./serviceReach";
import type {
  ApiMethod,
  ApiResult,
  AppInfo,
  DownloadKind,
  SavedRemoteFile,
  UploadResult,
} from "./types";

// One wrapper per native command. Outside the desktop shell (the page previewed in a browser)
// no command exists, so each wrapper answers a fixed fallback or refuses with a fixed text.

export const previewAppInfo: AppInfo = {
  appleAuthMode: "web",
  distributionChannel: "direct",
  name: "Sorvanta Studio",
  version: "web preview",
  platform: "browser",
};

/** Until the program answers what it is, nothing about it is known, so nothing is claimed. */
export const unknownAppInfo: AppInfo = {
  appleAuthMode: "",
  distributionChannel: "",
  name: "Sorvanta Studio",
  version: "",
  platform: "",
};

const SIGN_IN_ONLY = "Account sign-in is only available in the desktop app.";
const VERIFICATION_ONLY = "Account verification is only available in the desktop app.";
const STORE_UNAVAILABLE = "STORE_UNAVAILABLE";
const WEB_BILLING_UNAVAILABLE = "WEB_BILLING_UNAVAILABLE";

function requireShell(refusal: string): void {
  if (!isDesktopShell()) throw new Error(refusal);
}

function lang(language: string | null | undefined): string {
  return language ?? currentApiLanguage();
}

export async function getAppInfo(): Promise<AppInfo> {
  if (!isDesktopShell()) return previewAppInfo;
  return invokeCommand<AppInfo>("app_info");
}

export async function hasAccessToken(): Promise<boolean> {
  if (!isDesktopShell()) return false;
  return invokeCommand<boolean>("has_access_token");
}

export async function clearAccessToken(): Promise<void> {
  if (!isDesktopShell()) return;
  await invokeCommand("clear_access_token");
}

export async function authSendEmailCode(email: string, language?: string): Promise<ApiResult> {
  requireShell(SIGN_IN_ONLY);
  return invokeCommand("auth_send_email_code", { email, language: lang(language) });
}

export async function authLoginEmail(
  email: string,
  code: string,
  language?: string,
): Promise<ApiResult> {
  requireShell(SIGN_IN_ONLY);
  return invokeCommand("auth_login_email", { email, code, language: lang(language) });
}

export async function authSendPhoneCode(phone: string, language?: string): Promise<ApiResult> {
  requireShell(SIGN_IN_ONLY);
  return invokeCommand("auth_send_phone_code", { phone, language: lang(language) });
}

export async function authLoginPhone(
  phone: string,
  code: string,
  language?: string,
): Promise<ApiResult> {
  requireShell(SIGN_IN_ONLY);
  return invokeCommand("auth_login_phone", { phone, code, language: lang(language) });
}

export async function accountSendEmailCode(email: string, language?: string): Promise<ApiResult> {
  requireShell(VERIFICATION_ONLY);
  return invokeCommand("account_send_email_code", { email, language: lang(language) });
}

export async function accountSendPhoneCode(phone: string, language?: string): Promise<ApiResult> {
  requireShell(VERIFICATION_ONLY);
  return invokeCommand("account_send_phone_code", { language: lang(language), phone });
}

export async function authLoginApple(language?: string): Promise<ApiResult> {
  requireShell("Apple sign-in is only available in the desktop app.");
  return invokeCommand("auth_login_apple", { language: lang(language) });
}

export async function accountBindApple(language?: string): Promise<ApiResult> {
  requireShell("Apple account binding is only available in the desktop app.");
  return invokeCommand("account_bind_apple", { language: lang(language) });
}

export async function storeProducts(): Promise<unknown> {
  requireShell(STORE_UNAVAILABLE);
  return invokeCommand("store_products");
}

export async function storePurchase(productId: string, language?: string): Promise<unknown> {
  requireShell(STORE_UNAVAILABLE);
  return invokeCommand("store_purchase", { language: lang(language), productId });
}

export async function storeRestore(language?: string): Promise<unknown> {
  requireShell(STORE_UNAVAILABLE);
  return invokeCommand("store_restore", { language: lang(language) });
}

export async function openWebBilling(language?: string): Promise<void> {
  requireShell(WEB_BILLING_UNAVAILABLE);
  await invokeCommand("open_web_billing", { language: lang(language) });
}

/** The pricing page's locale: the web site has no German or French pages. */
export function toWebsitePricingLocale(language: unknown): string {
  const code = normalizeUiLanguage(language);
  if (code === "Hans") return "zh-Hans";
  if (code === "Hant") return "zh-Hant";
  if (code === "de" || code === "fr") return "en";
  return code;
}

export async function openWebsitePricing(language?: string): Promise<void> {
  requireShell(WEB_BILLING_UNAVAILABLE);
  await invokeCommand("open_website_pricing", { locale: toWebsitePricingLocale(lang(language)) });
}

export async function apiRequest<Body = unknown>(
  method: ApiMethod,
  path: string,
  body?: unknown,
  language?: string,
  options?: InvokeOptions,
): Promise<ApiResult<Body>> {
  requireShell("Live API sync is only available in the desktop app.");
  const args: Record<string, unknown> = {};
  if (body !== undefined) args.body = body;
  args.language = lang(language);
  args.method = method;
  args.path = path;
  try {
    const result = await invokeCommand<ApiResult<Body>>("api_request", args, options);
    noteRequestOutcome({ reply: result });
    return result;
  } catch (failure) {
    noteRequestOutcome({ failure });
    throw failure;
  }
}

export function apiGet<Body = unknown>(path: string, language?: string) {
  return apiRequest<Body>("GET", path, undefined, language);
}

/**
 * A read the page repeats (a poll): an answer equal to the previous one comes back as the very
 * object the previous one gave, without crossing the bridge again. Read-only, like all answers.
 */
export function apiGetRepeated<Body = unknown>(path: string, language?: string) {
  return apiRequest<Body>("GET", path, undefined, language, { repeated: true });
}

export function apiPost<Body = unknown>(path: string, body?: unknown, language?: string) {
  return apiRequest<Body>("POST", path, body, language);
}

export function apiPut<Body = unknown>(path: string, body?: unknown, language?: string) {
  return apiRequest<Body>("PUT", path, body, language);
}

export function apiPatch<Body = unknown>(path: string, body?: unknown, language?: string) {
  return apiRequest<Body>("PATCH", path, body, language);
}

export function apiDelete<Body = unknown>(path: string, language?: string) {
  return apiRequest<Body>("DELETE", path, undefined, language);
}

export async function selectAndParseDocument(language?: string): Promise<UploadResult | null> {
  requireShell("Document import is only available in the desktop app.");
  return invokeCommand("select_and_parse_document", { language: lang(language) });
}

export async function selectAndUploadImage(language?: string): Promise<UploadResult | null> {
  requireShell("Image upload is only available in the desktop app.");
  return invokeCommand("select_and_upload_image", { language: lang(language) });
}

export async function selectAndUploadStoryboardImage(
  storyboardId: number,
  language?: string,
): Promise<UploadResult | null> {
  requireShell("Storyboard upload is only available in the desktop app.");
  return invokeCommand("select_and_upload_storyboard_image", {
    language: lang(language),
    storyboardId,
  });
}

export async function selectAndUploadCharacterReference(
  characterId: number,
  language?: string,
): Promise<UploadResult | null> {
  requireShell("Character reference upload is only available in the desktop app.");
  return invokeCommand("select_and_upload_character_reference", {
    characterId,
    language: lang(language),
  });
}

export async function selectAndUploadFeedbackScreenshot(
  language?: string,
): Promise<UploadResult | null> {
  requireShell("Feedback screenshot upload is only available in the desktop app.");
  return invokeCommand("select_and_upload_feedback_screenshot", { language: lang(language) });
}

export async function selectAndUploadAvatar(language?: string): Promise<UploadResult | null> {
  requireShell("Avatar upload is only available in the desktop app.");
  return invokeCommand("select_and_upload_avatar", { language: lang(language) });
}

export async function saveRemoteFile(
  url: string,
  suggestedName: string,
  kind: DownloadKind,
): Promise<SavedRemoteFile | null> {
  requireShell("File export is only available in the desktop app.");
  return invokeCommand("save_remote_file", { kind, suggestedName, url });
}
