import type { OrderItem, PointsHistoryItem } from "../api/types";
import { toDateOrEpoch } from "./accountFormat";

/** One ledger row: a points entry or an order. */
export interface ActivityEntry {
  id: string;
  at: unknown;
  delta: number | null;
  /** Formatted when shown, so that it follows the interface language. */
  money: { amount: number; currency: string } | null;
  status: string | null;
  title: string;
}

type Translate = (key: string, options?: Record<string, unknown>) => string;

const magnitude = (value: unknown) =>
  typeof value === "number" && Number.isFinite(value) ? Math.abs(value) : 0;

export function pointsEntry(item: PointsHistoryItem, t: Translate): ActivityEntry {
  const amount = magnitude(item.amount);
  return {
    id: `point-${item.id}`,
    at: item.createdAt,
    delta: item.action === 1 ? amount : -amount,
    money: null,
    status: null,
    title: item.note || t("mine:pointsHistory.usageDetails"),
  };
}

export function orderEntry(item: OrderItem, t: Translate): ActivityEntry {
  const productId = item.productId ?? "";
  return {
    id: `order-${item.id}`,
    at: item.paidAt || item.createdAt,
    delta: null,
    money: { amount: Number(item.amount), currency: String(item.currency ?? "") },
    status: item.status === "success" ? null : String(item.status ?? ""),
    title:
      item.description ||
      t(`mine:orderHistory.membershipLevels.${productId}`, { defaultValue: productId }),
  };
}

/** Points entries then orders, newest first; equal times keep that order. */
export function activityEntries(
  points: readonly PointsHistoryItem[],
  orders: readonly OrderItem[],
  t: Translate,
): ActivityEntry[] {
  const rows = [...points.map((p) => pointsEntry(p, t)), ...orders.map((o) => orderEntry(o, t))];
  return rows
    .map((row, index) => ({ row, index, time: toDateOrEpoch(row.at).getTime() }))
    .sort((a, b) => b.time - a.time || a.index - b.index)
    .map(({ row }) => row);
}

/** The status as a class-name suffix: ASCII letters, digits, "_" and "-" only, lower case. */
export function statusClassSuffix(status: string): string {
  return status.replace(/[^A-Za-z0-9_-]/g, "").toLowerCase();
}
