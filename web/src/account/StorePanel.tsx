import { useRef, useState } from "react";
import { useTranslation } from "react-i18next";
import { openWebBilling, openWebsitePricing } from "../api/commands";
import type { AppInfo } from "../api/types";
import { Icon } from "../ui";
import { NativeStorePanel } from "./NativeStorePanel";
import { showsManualPricing, usesNativeStore, webBillingErrorKey } from "./store";
import { useShown } from "./useShown";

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

function WebStorePanel({ appInfo, onAuthenticationRequired }: StorePanelProps) {
  const { t } = useTranslation();
  const shown = useShown();
  const guard = useRef(false);
  const [openingWeb, setOpeningWeb] = useState(false);
  const [openingPricing, setOpeningPricing] = useState(false);
  const [manualOffered, setManualOffered] = useState(false);
  const [error, setError] = useState("");
  const busy = openingWeb || openingPricing;
  const direct = appInfo.distributionChannel === "direct";

  const openBilling = async () => {
    if (guard.current) return;
    guard.current = true;
    setOpeningWeb(true);
    setManualOffered(false);
    setError("");
    try {
      await openWebBilling();
    } catch (failure) {
      if (shown.current) {
        const key = webBillingErrorKey(failure);
        setError(t(key));
        setManualOffered(showsManualPricing(appInfo.distributionChannel, failure));
        if (key === "storeWeb.authRequired" || key === "storeWeb.authExpired") {
          await onAuthenticationRequired().catch(() => shown.current && setError(t(key)));
        }
      }
    } finally {
      guard.current = false;
      if (shown.current) setOpeningWeb(false);
    }
  };

  const openPricing = async () => {
    if (guard.current || !manualOffered || !direct) return;
    guard.current = true;
    setOpeningPricing(true);
    try {
      await openWebsitePricing();
    } catch (failure) {
      if (shown.current) setError(t(webBillingErrorKey(failure)));
    } finally {
      guard.current = false;
      if (shown.current) setOpeningPricing(false);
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
          onClick={() => void openBilling()}
        >
          {openingWeb ? t("storeWeb.opening") : t("store.manageWeb")}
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
            onClick={() => void openPricing()}
          >
            {openingPricing ? t("storeWeb.opening") : t("storeWeb.manualAction")}
            <Icon name="arrow-right" size={15} />
          </button>
        </div>
      )}
    </section>
  );
}
