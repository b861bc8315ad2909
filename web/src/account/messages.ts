import type { NotificationItem } from "../api/types";
import { mergeById } from "./accountFormat";

export const messageCategories = [
  "task",
  "billing",
  "system",
  "announcement",
  "social",
  "feedback",
] as const;

export type MessageCategory = (typeof messageCategories)[number];

export function mergeNotifications(
  items: readonly NotificationItem[],
  page: readonly NotificationItem[],
): NotificationItem[] {
  return mergeById(items, page, (item) => item.uuid);
}

/** The inbox after one item was read: the item shows read and the total drops by one. */
export function markOneRead(
  items: readonly NotificationItem[],
  unread: number,
  uuid: string,
): { items: NotificationItem[]; unread: number } {
  return {
    items: items.map((item) => (item.uuid === uuid ? { ...item, isRead: true } : item)),
    unread: Math.max(0, unread - 1),
  };
}

/** The inbox after "mark all read" for one category (null: every category) answered. */
export function markCategoryRead(
  items: readonly NotificationItem[],
  category: string | null,
): NotificationItem[] {
  return items.map((item) =>
    category === null || item.category === category ? { ...item, isRead: true } : item,
  );
}

/** The tab badge: nothing at 0, at most "99". */
export function unreadBadge(unread: number): string | null {
  if (!(unread > 0)) return null;
  return String(Math.min(99, Math.floor(unread)));
}

export function unreadTotal(counts: { total?: unknown } | null | undefined): number {
  const total = counts?.total;
  return typeof total === "number" && Number.isFinite(total) && total > 0 ? total : 0;
}
