import { useState } from "react";
import { useTranslation } from "react-i18next";
import { storeProducts, storePurchase, storeRestore } from "../api/commands";
import { Icon, useServiceMutation, useServiceRead } from "../ui";
import { isCurrentSubscription, isStoreCancellation, storeErrorKey } from "./store";

/** A catalogue entry as the store commands answer it. */
export interface StoreProduct {
  internalProductId: string;
  kind: "subscription" | "credits" | string;
  displayName: string;
  description: string;
  displayPrice: string;
  credits?: number;
}

type StoreAction = { kind: "buy"; productId: string } | { kind: "restore" };

interface NativeStorePanelProps {
  memberLevel: number | undefined;
  onAccountChanged: () => Promise<void>;
}

/** The store catalogue with buy and restore; the store commands of this program always refuse. */
export function NativeStorePanel({ memberLevel, onAccountChanged }: NativeStorePanelProps) {
  const { t } = useTranslation();
  const [notice, setNotice] = useState("");
  const [actionError, setActionError] = useState("");
  const [reloads, setReloads] = useState(0);

  const catalogue = useServiceRead(["store-products", reloads], storeProducts);
  const products = Array.isArray(catalogue.data) ? (catalogue.data as StoreProduct[]) : [];
  const loading = catalogue.loading;
  const error = catalogue.error ? t(storeErrorKey(catalogue.error, "catalog")) : actionError;

  // A purchase or a restore, with the account re-read it leads to: one at a time.
  const store = useServiceMutation("native-store", async (action: StoreAction) => {
    setNotice("");
    setActionError("");
    if (action.kind === "buy") {
      await storePurchase(action.productId);
      await onAccountChanged();
      return t("store.purchaseSuccess");
    }
    const answer = (await storeRestore()) as { restoredCount?: unknown } | null;
    const count = typeof answer?.restoredCount === "number" ? answer.restoredCount : 0;
    if (count === 0) return t("store.restoreNone");
    await onAccountChanged();
    return t("store.restoreSuccess", { count });
  });
  const busy = store.busy;
  const running = store.running?.[0] ?? null;
  const purchasing = running?.kind === "buy" ? running.productId : null;
  const restoring = running?.kind === "restore";

  const act = async (action: StoreAction) => {
    const outcome = await store.run(action);
    if (outcome.status === "done") setNotice(outcome.value);
    if (outcome.status === "failed" && !isStoreCancellation(outcome.error)) {
      setActionError(
        t(storeErrorKey(outcome.error, action.kind === "buy" ? "purchase" : "restore")),
      );
    }
  };
  const buy = (productId: string) => act({ kind: "buy", productId });
  const restore = () => act({ kind: "restore" });

  const subscriptions = products.filter((p) => p.kind === "subscription");
  const packs = products.filter((p) => p.kind === "credits");
  return (
    <section className="account-store-purchase-panel" aria-busy={loading || busy}>
      <header className="account-store-header">
        <span className="account-store-badge">{t("store.appStoreBadge")}</span>
        <h3>{t("store.title")}</h3>
        <p>{t("store.appStoreDesc")}</p>
        <button
          type="button"
          className="secondary-button"
          disabled={busy}
          onClick={() => void restore()}
        >
          <Icon name="refresh" size={15} />
          {restoring ? t("store.restoring") : t("store.restore")}
        </button>
      </header>
      {loading && products.length === 0 ? (
        <div className="account-store-loading" aria-label={t("store.loading")}>
          <span />
          <span />
          <span />
        </div>
      ) : (
        <>
          <h4>{t("store.subscriptions")}</h4>
          <ul className="account-store-products">
            {subscriptions.map((product) => {
              const current = isCurrentSubscription(product.internalProductId, memberLevel);
              return (
                <li
                  key={product.internalProductId}
                  className={product.internalProductId === "vip3" ? "is-featured" : undefined}
                >
                  <strong>{product.displayName}</strong>
                  <p>{product.description}</p>
                  <span>
                    {product.displayPrice} {t("store.perMonth")}
                  </span>
                  <button
                    type="button"
                    className="primary-button"
                    disabled={busy || current}
                    onClick={() => void buy(product.internalProductId)}
                  >
                    {current
                      ? t("store.active")
                      : purchasing === product.internalProductId
                        ? t("store.buying")
                        : t("store.buy")}
                  </button>
                </li>
              );
            })}
          </ul>
          <h4>{t("store.credits")}</h4>
          <div className="account-store-packs">
            {packs.map((product) => (
              <button
                key={product.internalProductId}
                type="button"
                className="secondary-button"
                disabled={busy}
                onClick={() => void buy(product.internalProductId)}
              >
                <strong>{t("store.points", { count: product.credits ?? 0 })}</strong>
                <span>{product.displayName}</span>
                <span>
                  {purchasing === product.internalProductId
                    ? t("store.buying")
                    : product.displayPrice}
                </span>
              </button>
            ))}
          </div>
        </>
      )}
      {error && (
        <div className="account-store-error" role="alert">
          <p>{error}</p>
          {products.length === 0 && !loading && (
            <button
              type="button"
              className="secondary-button"
              onClick={() => setReloads((n) => n + 1)}
            >
              {t("store.retry")}
            </button>
          )}
        </div>
      )}
      {notice && (
        <p className="account-notice" role="status">
          <Icon name="check" size={15} />
          {notice}
        </p>
      )}
      <p className="account-store-note">
        <Icon name="lock" size={15} />
        {t("store.secure")}
      </p>
    </section>
  );
}
