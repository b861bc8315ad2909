import { apiGet, apiPatch, apiPost } from "../commands";
import { unwrapApiResult } from "../errors";
import type {
  CursorPagination,
  NotificationItem,
  NotificationPagination,
  OrderItem,
  PointsHistoryItem,
  UnreadCounts,
} from "../types";
import { cursorPagination, encoded, fieldsOf, listOf, pageLimit } from "./reading";

async function cursorPage<T>(
  path: string,
  lastId: unknown,
  limit: unknown,
): Promise<{ items: T[]; pagination: CursorPagination }> {
  const result = await apiGet(`${path}?lastId=${encoded(lastId)}&limit=${pageLimit(limit, 30)}`);
  const data = fieldsOf(unwrapApiResult(result));
  return { items: listOf<T>(data.items), pagination: cursorPagination(result) };
}

export function getPointsHistory(lastId: unknown = 0, limit = 30) {
  return cursorPage<PointsHistoryItem>("v1/users/points-history", lastId, limit);
}

export function getMyOrders(lastId: unknown = 0, limit = 30) {
  return cursorPage<OrderItem>("v1/payments/my-orders", lastId, limit);
}

export interface InboxOptions {
  limit?: number;
  category?: string;
  cursor?: string | null;
}

export async function getNotificationsInbox(
  options: InboxOptions = {},
): Promise<{ items: NotificationItem[]; pagination: NotificationPagination }> {
  const query = new URLSearchParams({
    limit: String(pageLimit(options.limit, 30)),
    unreadOnly: "0",
  });
  if (options.category) query.append("category", options.category);
  if (options.cursor != null) query.append("cursor", options.cursor);
  const data = fieldsOf(unwrapApiResult(await apiGet(`v1/notifications/inbox?${query}`)));
  return {
    items: listOf<NotificationItem>(data.items),
    pagination: (data.pagination as NotificationPagination | undefined) ?? {
      cursor: null,
      hasMore: false,
    },
  };
}

export async function getNotificationsUnreadCounts(): Promise<UnreadCounts> {
  return unwrapApiResult(await apiGet("v1/notifications/unread-counts"));
}

export async function postNotificationsReadAll(category?: string): Promise<unknown> {
  const body = category ? { category } : {};
  return unwrapApiResult(await apiPost("v1/notifications/read-all", body));
}

export async function patchNotificationsRead(uuid: string): Promise<void> {
  unwrapApiResult(await apiPatch(`v1/notifications/${encoded(uuid)}/read`, {}));
}
