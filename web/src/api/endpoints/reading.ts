import { SorvantaApiError } from "../errors";
import type { ApiResult, CursorPagination } from "../types";

export type Fields = Record<string, unknown>;

/** The value when it is a list, else an empty list (the service may omit a list). */
export function listOf<T>(value: unknown): T[] {
  return Array.isArray(value) ? (value as T[]) : [];
}

/** The value when it is an object, else an empty one, so that reading a key never throws. */
export function fieldsOf(value: unknown): Fields {
  return isRecord(value) ? value : {};
}

/** A page size: a finite value rounded down and held to 1..50, anything else the default. */
export function pageLimit(limit: unknown, fallback: number): number {
  if (typeof limit !== "number" || !Number.isFinite(limit)) return fallback;
  return Math.min(50, Math.max(1, Math.floor(limit)));
}

/** Whether the value is an object with keys (not a list, not null). */
export function isRecord(value: unknown): value is Fields {
  return typeof value === "object" && value !== null && !Array.isArray(value);
}

/** A text with something besides blanks. */
export function isFilledText(value: unknown): value is string {
  return typeof value === "string" && value.trim() !== "";
}

/**
 * A successful reply without what the screens need: refused here, once, like a reply that is not
 * an object, so that no screen reads a missing list or an empty address.
 */
export function invalidReply(): SorvantaApiError {
  return new SorvantaApiError("SORVANTA_INVALID_RESPONSE", 200, { status: 200 });
}

export const encoded = (value: unknown) => encodeURIComponent(String(value));

/** Cursor paging read from the raw reply body, not from the unwrapped data. */
export function cursorPagination(result: ApiResult): CursorPagination {
  const pagination = fieldsOf(fieldsOf(result.body).pagination);
  const page: CursorPagination = { hasMore: pagination.hasMore === true };
  if (pagination.lastId != null) page.lastId = pagination.lastId;
  return page;
}

export function isBlank(value: unknown): boolean {
  return typeof value !== "string" || value.trim() === "";
}
