import { useState } from "react";
import { useTranslation } from "react-i18next";
import { openWebBilling, openWebsitePricing } from "../api/commands";
import type { AppInfo } from "../api/types";
import { Icon, useServiceMutation } from "../ui";
import { NativeStorePanel } from "./NativeStorePanel";
import { isWebSignInLost, showsManualPricing, usesNativeStore, webBillingErrorKey } from "./store";

export interface StorePanelProps {
  appInfo: AppInfo;
  memberLevel: number | undefined;
  onAccountChanged: () => Promise<void>;
  onAuthenticationRequired: () => Promise<void>;
}

/** The membership tab: the web billing hand-off, or the store catalogue of store builds. */
export function StorePanel(props: StorePanelProps) {
  return usesNativeStore(props.appInfo.distributionChannel) ? (
    <NativeStorePanel {...props} />
  ) : (
    <WebStorePanel {...props} />
  );
}

/** The two hand-offs to the website; only one opens at a time. */
type WebDestination = "billing" | "pricing";

function WebStorePanel({ appInfo, onAuthenticationRequired }: StorePanelProps) {
  const { t } = useTranslation();
  const [manualOffered, setManualOffered] = useState(false);
  const [error, setError] = useState("");
  const direct = appInfo.distributionChannel === "direct";

  // A failure is the run's answer: a lost website sign-in signs out before the run ends.
  const opening = useServiceMutation(
    "web-store",
    async (destination: WebDestination): Promise<{ failure: unknown } | null> => {
      setError("");
      if (destination === "billing") setManualOffered(false);
      try {
        await (destination === "billing" ? openWebBilling() : openWebsitePricing());
        return null;
      } catch (failure) {
        const key = webBillingErrorKey(failure);
        if (destination === "billing" && isWebSignInLost(key)) {
          await onAuthenticationRequired().catch(() => undefined);
        }
        return { failure };
      }
    },
  );
  const busy = opening.busy;
  const openingNow = opening.running?.[0] ?? null;

  const open = async (destination: WebDestination) => {
    if (destination === "pricing" && (!manualOffered || !direct)) return;
    const outcome = await opening.run(destination);
    if (outcome.status !== "done" || outcome.value === null) return;
    const { failure } = outcome.value;
    setError(t(webBillingErrorKey(failure)));
    if (destination === "billing") {
      setManualOffered(showsManualPricing(appInfo.distributionChannel, failure));
    }
  };

  return (
    <section className="account-store-purchase-panel is-direct">
      <header className="account-store-header">
        <span className="account-store-badge">
          <Icon name="spark" size={14} />
          {t("store.websiteBadge")}
        </span>
        <h3>{t("store.title")}</h3>
        <p>{t("store.directDesc")}</p>
        <button
          type="button"
          className="primary-button"
          disabled={busy}
          onClick={() => void open("billing")}
        >
          {openingNow === "billing" ? t("storeWeb.opening") : t("store.manageWeb")}
          <Icon name="arrow-right" size={15} />
        </button>
      </header>
      <p className="account-store-note">
        <Icon name="cloud" size={15} />
        {t("store.shared")}
      </p>
      {error && (
        <p className="account-store-error" role="alert">
          {error}
        </p>
      )}
      {manualOffered && direct && (
        <div className="account-store-manual">
          <p>{t("storeWeb.manualHint")}</p>
          <button
            type="button"
            className="secondary-button"
            disabled={busy}
            onClick={() => void open("pricing")}
          >
            {openingNow === "pricing" ? t("storeWeb.opening") : t("storeWeb.manualAction")}
            <Icon name="arrow-right" size={15} />
          </button>
        </div>
      )}
    </section>
  );
}
