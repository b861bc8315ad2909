// Records of the feedback endpoints.
// Service records are held as sent; only the fields the page reads are named.

export type FeedbackType = "bug" | "suggestion" | "complaint" | "other";

export interface FeedbackItem {
  id: number;
  title: string;
  description: string;
  type: FeedbackType | string;
  /** 0 pending, 1 processing, 2 resolved, 3 closed. */
  status: number;
  screenshotUrls?: string[];
  adminReply?: string | null;
  createdAt: string;
}

export interface FeedbackMessage {
  id: number;
  content: string;
  imageUrls?: string[];
  senderType: string;
  senderName?: string;
  createdAt: string;
}

export interface FeedbackPagination {
  hasMore: boolean;
  [key: string]: unknown;
}
