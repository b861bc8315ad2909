import { useEffect, useMemo, useState } from "react";
import { useTranslation } from "react-i18next";
import { getMyOrders, getPointsHistory } from "../api";
import type { OrderItem, PointsHistoryItem } from "../api/types";
import { Icon, useServiceRead } from "../ui";
import { formatDateTime, formatMoney, formatNumber, mergeById } from "./accountFormat";
import { useAccountCentre } from "./accountCentreState";
import { activityEntries, statusClassSuffix, type ActivityEntry } from "./activity";
import { useNewAnswer } from "./useNewAnswer";

interface LedgerQuery {
  points: unknown;
  orders: unknown;
  /** Raised by "try again" so that the first pages are read anew. */
  serial: number;
}

interface Ledger {
  points: PointsHistoryItem[];
  orders: OrderItem[];
  pointsCursor: unknown;
  ordersCursor: unknown;
  pointsMore: boolean;
  ordersMore: boolean;
}

const emptyLedger: Ledger = {
  points: [],
  orders: [],
  pointsCursor: 0,
  ordersCursor: 0,
  pointsMore: false,
  ordersMore: false,
};

/** Credits and orders in one list, newest first; loaded the first time the tab is shown. */
export function ActivityTab() {
  const { t } = useTranslation(["desktop", "common", "mine", "message"]);
  const centre = useAccountCentre();
  const [query, setQuery] = useState<LedgerQuery>({ points: 0, orders: 0, serial: 0 });
  const [ledger, setLedger] = useState<Ledger>(emptyLedger);
  const firstPage = query.points === 0 && query.orders === 0;

  const read = useServiceRead(
    ["activity", String(query.points), String(query.orders), query.serial],
    async () => {
      centre.setError("");
      const [points, orders] = await Promise.all([
        getPointsHistory(query.points),
        getMyOrders(query.orders),
      ]);
      return { points, orders };
    },
    { onUnauthorized: () => void centre.onDisconnect().catch(() => undefined) },
  );

  useEffect(() => {
    if (read.error) centre.fail(read.error, t("common:normal.unknownError"));
  }, [read.error, centre.fail, t]); // eslint-disable-line react-hooks/exhaustive-deps

  useNewAnswer(read.data, (page) => {
    setLedger((known) => ({
      points: firstPage
        ? page.points.items
        : mergeById(known.points, page.points.items, (e) => e.id),
      orders: firstPage
        ? page.orders.items
        : mergeById(known.orders, page.orders.items, (e) => e.id),
      pointsCursor: page.points.pagination.lastId ?? known.pointsCursor,
      ordersCursor: page.orders.pagination.lastId ?? known.ordersCursor,
      pointsMore: page.points.pagination.hasMore,
      ordersMore: page.orders.pagination.hasMore,
    }));
  });

  const rows = useMemo(() => activityEntries(ledger.points, ledger.orders, t), [ledger, t]);
  const more = ledger.pointsMore || ledger.ordersMore;

  return (
    <section className="account-activity">
      <header className="account-tab-header">
        <h3>{t("mine:ledger.title")}</h3>
        <button
          type="button"
          className="secondary-button"
          disabled={read.loading}
          onClick={() => setQuery((q) => ({ points: 0, orders: 0, serial: q.serial + 1 }))}
        >
          <Icon name="refresh" size={15} />
          {t("works.refresh")}
        </button>
      </header>
      {rows.length === 0 ? (
        <p className="account-empty">
          {read.loading ? t("common:normal.loading") : t("mine:ledger.empty")}
        </p>
      ) : (
        <ul className="account-activity-list">
          {rows.map((row) => (
            <ActivityRow key={row.id} row={row} />
          ))}
        </ul>
      )}
      {more && (
        <button
          type="button"
          className="secondary-button account-more"
          disabled={read.loading}
          onClick={() =>
            setQuery((q) => ({
              points: ledger.pointsMore ? ledger.pointsCursor : q.points,
              orders: ledger.ordersMore ? ledger.ordersCursor : q.orders,
              serial: q.serial,
            }))
          }
        >
          {t("mine:pointsHistory.loadingMore")}
        </button>
      )}
      <p className="account-footnote">{t("mine:ledger.billingNote")}</p>
    </section>
  );
}

function ActivityRow({ row }: { row: ActivityEntry }) {
  const kind = row.delta === null ? "is-order" : row.delta >= 0 ? "is-income" : "is-expense";
  const icon = row.delta === null ? "receipt" : row.delta >= 0 ? "plus" : "spark";
  return (
    <li className={`account-activity-row ${kind}`}>
      <span className="account-activity-mark">
        <Icon name={icon} size={15} />
      </span>
      <div className="account-activity-text">
        <strong>{row.title}</strong>
        <small>{formatDateTime(row.at)}</small>
      </div>
      <div className="account-activity-amount">
        {row.delta === null ? (
          <>
            <strong>{row.money && formatMoney(row.money.amount, row.money.currency)}</strong>
            {row.status && (
              <small
                className={`account-activity-state account-state-${statusClassSuffix(row.status)}`}
              >
                {row.status}
              </small>
            )}
          </>
        ) : (
          <strong>
            {row.delta >= 0 ? "+" : ""}
            {formatNumber(row.delta)}
          </strong>
        )}
      </div>
    </li>
  );
}
