import type { UserProfile } from "../api/types";
import {
  currentUiLanguage,
  formatDateTime as formatDateTimeIn,
  formatMoney as formatMoneyIn,
  formatNumber as formatNumberIn,
} from "../i18n";

/** Dates and numbers of the account pages, in the interface language at the time of the call. */
export function formatDateTime(value: unknown, language: unknown = currentUiLanguage()): string {
  return formatDateTimeIn(value, language);
}

export function formatNumber(value: number, language: unknown = currentUiLanguage()): string {
  return formatNumberIn(value, language);
}

export function formatMoney(
  amount: number,
  currency: string,
  language: unknown = currentUiLanguage(),
): string {
  return formatMoneyIn(amount, currency, language);
}

/** A missing or unreadable date counts as the epoch: it sorts last and prints as "—". */
export function toDateOrEpoch(value: unknown): Date {
  if (typeof value !== "string" && typeof value !== "number") return new Date(0);
  const date = new Date(value);
  return Number.isNaN(date.getTime()) ? new Date(0) : date;
}

const finite = (value: unknown) =>
  typeof value === "number" && Number.isFinite(value) ? value : 0;

const known = (value: unknown) => typeof value === "number" && Number.isFinite(value);

/**
 * The account plus the extra balance; a missing part counts as 0. Null while unknown: no profile
 * yet, or one without either figure.
 */
export function pointsBalance(profile: UserProfile | null): number | null {
  if (!known(profile?.account) && !known(profile?.extra_account)) return null;
  return finite(profile?.account) + finite(profile?.extra_account);
}

/** The membership label's key, or null for "—" when the level is missing. */
export function memberLevelKey(level: unknown): string | null {
  if (typeof level !== "number" || !Number.isFinite(level)) return null;
  if (level >= 3) return "mine:membership.pro";
  if (level >= 2) return "mine:membership.gold";
  return "mine:membership.regular";
}

/** The name shown in the summary; null while loading without one. */
export function profileName(profile: UserProfile | null, loading: boolean): string | null {
  const name = profile?.nick_name || profile?.email || profile?.phone;
  if (name) return name;
  return loading ? null : "Sorvanta";
}

/** Each page entry replaces the entry with its id in place; new ids are appended in page order. */
export function mergeById<T>(
  list: readonly T[],
  page: readonly T[],
  idOf: (entry: T) => unknown,
): T[] {
  const out = [...list];
  const at = new Map(out.map((entry, index) => [String(idOf(entry)), index]));
  for (const entry of page) {
    const key = String(idOf(entry));
    const index = at.get(key);
    if (index === undefined) {
      at.set(key, out.length);
      out.push(entry);
    } else {
      out[index] = entry;
    }
  }
  return out;
}
