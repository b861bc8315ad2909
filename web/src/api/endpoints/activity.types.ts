// Records of the activity endpoints: points, orders, notifications.
// Service records are held as sent; only the fields the page reads are named.

export interface PointsHistoryItem {
  id: number;
  createdAt: string;
  action: number;
  amount: number;
  note?: string;
}

export interface OrderItem {
  id: number;
  paidAt?: string | null;
  createdAt: string;
  currency: string;
  amount: number;
  status: string;
  description?: string;
  productId?: string;
}

export interface CursorPagination {
  hasMore: boolean;
  lastId?: unknown;
}

export type NotificationCategory =
  "task" | "billing" | "system" | "announcement" | "social" | "feedback";

export interface NotificationItem {
  uuid: string;
  category: NotificationCategory | string;
  title: string;
  content: string;
  isRead: boolean;
  createdAt: string;
}

export interface NotificationPagination {
  cursor: string | null;
  hasMore: boolean;
}

export interface UnreadCounts {
  total: number;
  [category: string]: unknown;
}
