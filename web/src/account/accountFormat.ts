import type { UserProfile } from "../api/types";

/** The language used for dates and numbers: the document's, else English. */
export function displayLanguage(): string {
  return (typeof document !== "undefined" && document.documentElement.lang) || "en";
}

/** A missing or unreadable date counts as the epoch: it sorts last and prints as "—". */
export function toDateOrEpoch(value: unknown): Date {
  if (typeof value !== "string" && typeof value !== "number") return new Date(0);
  const date = new Date(value);
  return Number.isNaN(date.getTime()) ? new Date(0) : date;
}

export function formatDateTime(value: unknown, language = displayLanguage()): string {
  const date = toDateOrEpoch(value);
  if (date.getTime() === 0) return "—";
  try {
    return new Intl.DateTimeFormat(language, { dateStyle: "medium", timeStyle: "short" }).format(
      date,
    );
  } catch {
    return new Intl.DateTimeFormat("en", { dateStyle: "medium", timeStyle: "short" }).format(date);
  }
}

export function formatNumber(value: number, language = displayLanguage()): string {
  try {
    return new Intl.NumberFormat(language).format(value);
  } catch {
    return new Intl.NumberFormat("en").format(value);
  }
}

const finite = (value: unknown) =>
  typeof value === "number" && Number.isFinite(value) ? value : 0;

/** The account plus the extra balance; a missing part counts as 0. */
export function pointsBalance(profile: UserProfile | null): number {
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
