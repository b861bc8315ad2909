import { errorText } from "../api/errors";

export function usesNativeStore(channel: unknown): boolean {
  return channel === "app-store" || channel === "development";
}

const upper = (failure: unknown) => errorText(failure).toUpperCase();

export function isStoreCancellation(failure: unknown): boolean {
  const text = upper(failure);
  return text.includes("STORE_PURCHASE_CANCELLED") || text.includes("STORE_RESTORE_CANCELLED");
}

const pendingDelivery = [
  "STORE_VERIFICATION_FAILED",
  "STORE_FINISH_FAILED",
  "STORE_INVALID_RECEIPT",
  "STORE_RECEIPT_UNAVAILABLE",
  "STORE_PRODUCT_MISMATCH",
  "STORE_INVALID_TRANSACTION",
  "STORE_PURCHASE_INVALID_RESPONSE",
  "STORE_TIMEOUT",
  "STORE_DISCONNECTED",
];

export type StoreOperation = "catalog" | "purchase" | "restore";

export function storeErrorKey(failure: unknown, operation: StoreOperation): string {
  const text = upper(failure);
  if (text.includes("STORE_PURCHASE_DEFERRED")) return "store.deferred";
  if (text.includes("STORE_UNAVAILABLE") || text.includes("STORE_PAYMENTS_DISABLED")) {
    return "store.unavailable";
  }
  if (pendingDelivery.some((code) => text.includes(code))) return "store.verificationPending";
  if (operation === "catalog") return "store.catalogFailed";
  if (operation === "restore") return "store.restoreFailed";
  return "store.purchaseFailed";
}

const webBillingKeys: [string, string][] = [
  ["SORVANTA_AUTH_REQUIRED", "storeWeb.authRequired"],
  ["SORVANTA_AUTH_EXPIRED", "storeWeb.authExpired"],
  ["WEB_BILLING_NETWORK", "storeWeb.network"],
  ["WEB_BILLING_BROWSER_UNAVAILABLE", "storeWeb.browserFailed"],
  ["WEB_BILLING_UNTRUSTED_URL", "storeWeb.untrustedLink"],
];

export function webBillingErrorKey(failure: unknown): string {
  const text = upper(failure).trim();
  return webBillingKeys.find(([prefix]) => text.startsWith(prefix))?.[1] ?? "storeWeb.unavailable";
}

/** The website no longer accepts the saved sign-in: the program signs out. */
export function isWebSignInLost(key: string): boolean {
  return key === "storeWeb.authRequired" || key === "storeWeb.authExpired";
}

/** Whether the public pricing page is offered after a failed hand-off. */
export function showsManualPricing(channel: unknown, failure: unknown): boolean {
  if (channel !== "direct") return false;
  return /^WEB_BILLING_(UNAVAILABLE|UNTRUSTED_URL)(:|$)/s.test(upper(failure).trim());
}

/** A subscription is the user's current one: vip3 from level 3, vip2 at exactly 2. */
export function isCurrentSubscription(productId: string, memberLevel: unknown): boolean {
  if (typeof memberLevel !== "number") return false;
  if (productId === "vip3") return memberLevel >= 3;
  if (productId === "vip2") return memberLevel === 2;
  return false;
}
