import { describe, expect, it } from "vitest";
import {
  isCurrentSubscription,
  isStoreCancellation,
  showsManualPricing,
  storeErrorKey,
  usesNativeStore,
  webBillingErrorKey,
} from "./store";

describe("web billing failures", () => {
  it.each([
    ["WEB_BILLING_UNAVAILABLE: missing handoff URL", "storeWeb.unavailable", true],
    ["WEB_BILLING_UNTRUSTED_URL", "storeWeb.untrustedLink", true],
    ["  web_billing_untrusted_url: host  ", "storeWeb.untrustedLink", true],
    ["WEB_BILLING_NETWORK: timed out", "storeWeb.network", false],
    ["WEB_BILLING_BROWSER_UNAVAILABLE", "storeWeb.browserFailed", false],
    ["WEB_BILLING_UNAVAILABLEX", "storeWeb.unavailable", false],
    ["could not read the saved session: locked", "storeWeb.unavailable", false],
    ["SORVANTA_AUTH_REQUIRED", "storeWeb.authRequired", false],
    ["SORVANTA_AUTH_EXPIRED", "storeWeb.authExpired", false],
  ])("%j shows %s, manual pricing %s", (text, key, manual) => {
    expect(webBillingErrorKey(new Error(text))).toBe(key);
    expect(showsManualPricing("direct", new Error(text))).toBe(manual);
  });

  it("offers the pricing page only in the direct edition", () => {
    expect(showsManualPricing("app-store", "WEB_BILLING_UNAVAILABLE")).toBe(false);
    expect(showsManualPricing("direct", { message: "WEB_BILLING_UNAVAILABLE" })).toBe(false);
  });
});

describe("store failures", () => {
  it.each([
    ["STORE_UNAVAILABLE", "catalog", "store.unavailable"],
    ["x STORE_PAYMENTS_DISABLED", "purchase", "store.unavailable"],
    ["STORE_PURCHASE_DEFERRED and STORE_UNAVAILABLE", "purchase", "store.deferred"],
    ["store_timeout", "restore", "store.verificationPending"],
    ["network down", "catalog", "store.catalogFailed"],
    ["network down", "restore", "store.restoreFailed"],
    ["network down", "purchase", "store.purchaseFailed"],
  ] as const)("%j during %s shows %s", (text, operation, key) => {
    expect(storeErrorKey(new Error(text), operation)).toBe(key);
  });

  it("recognises cancellations and the store channels", () => {
    expect(isStoreCancellation(new Error("STORE_PURCHASE_CANCELLED"))).toBe(true);
    expect(isStoreCancellation("store_restore_cancelled by user")).toBe(true);
    expect(isStoreCancellation(new Error("STORE_UNAVAILABLE"))).toBe(false);
    expect(["app-store", "development", "direct"].map(usesNativeStore)).toEqual([
      true,
      true,
      false,
    ]);
  });

  it.each([
    ["vip2", 2, true],
    ["vip2", 3, false],
    ["vip3", 3, true],
    ["vip3", 5, true],
    ["vip3", 2, false],
    ["vip2", undefined, false],
  ])("%s is current at level %s: %s", (product, level, current) => {
    expect(isCurrentSubscription(product, level)).toBe(current);
  });
});
