import type { FeedbackItem, FeedbackType } from "../api/types";

export const feedbackTypes: readonly FeedbackType[] = ["bug", "suggestion", "complaint", "other"];
export const defaultFeedbackType: FeedbackType = "suggestion";
export const maxScreenshots = 5;
export const maxReplyImages = 9;

const statusNames = ["pending", "processing", "resolved", "closed"] as const;

export function feedbackStatusNumber(status: unknown): number {
  const value = Number(status);
  return Number.isInteger(value) ? value : 0;
}

export function feedbackStatusName(status: unknown): string {
  return statusNames[feedbackStatusNumber(status)] ?? "pending";
}

export interface FeedbackDraft {
  title: string;
  description: string;
}

/** The first problem with a new ticket, as a translation key, or null. */
export function feedbackDraftError(draft: FeedbackDraft): string | null {
  if (!draft.title.trim()) return "feedback:titleRequired";
  if (Array.from(draft.description.trim()).length < 10) return "feedback:descriptionTooShort";
  return null;
}

/** Up to `limit` images: a new one is appended and the list cut. */
export function addImage<T>(list: readonly T[], image: T, limit: number): T[] {
  return [...list, image].slice(0, limit);
}

/** A reply to a resolved ticket opens it again. */
export function reopenedAfterReply(ticket: FeedbackItem): FeedbackItem {
  if (feedbackStatusNumber(ticket.status) !== 2) return ticket;
  return {
    ...ticket,
    status: (typeof ticket.status === "number" ? 1 : "1") as FeedbackItem["status"],
  };
}
