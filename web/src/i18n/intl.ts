import { uiLanguageInfo } from "./languages";

// Dates and numbers are formatted when they are shown, in the interface language, so that a
// language switch reformats them with the texts around them.

/** The locale tag `Intl` understands for a UI language code ("Hans" → "zh-Hans"). */
export function localeOf(language: unknown): string {
  return uiLanguageInfo(language).resourceDirectory;
}

function withFallback<T>(make: (locale: string) => T, language: unknown): T {
  try {
    return make(localeOf(language));
  } catch {
    return make("en");
  }
}

/** Formatters by kind and locale: making one costs far more than formatting with it. */
const formatters = new Map<string, Intl.NumberFormat | Intl.DateTimeFormat>();

function formatterOf<F extends Intl.NumberFormat | Intl.DateTimeFormat>(
  kind: string,
  locale: string,
  make: () => F,
): F {
  const key = `${kind} ${locale}`;
  let formatter = formatters.get(key) as F | undefined;
  if (!formatter) {
    formatter = make();
    formatters.set(key, formatter);
  }
  return formatter;
}

export function formatNumber(value: number, language: unknown): string {
  return withFallback(
    (locale) => formatterOf("number", locale, () => new Intl.NumberFormat(locale)).format(value),
    language,
  );
}

/**
 * An amount of money in the interface language with its currency ("19,99 $" in German). An
 * unknown currency code keeps the code beside the number.
 */
export function formatMoney(amount: number, currency: string, language: unknown): string {
  const code = currency.trim().toUpperCase();
  try {
    return withFallback(
      (locale) =>
        formatterOf(
          `money ${code}`,
          locale,
          () => new Intl.NumberFormat(locale, { style: "currency", currency: code }),
        ).format(amount),
      language,
    );
  } catch {
    return `${formatNumber(amount, language)} ${currency}`.trim();
  }
}

/** A share from 0 to 100 as the interface language writes a percentage ("60%", "60 %"). */
export function formatPercent(value: number, language: unknown): string {
  return withFallback(
    (locale) =>
      formatterOf(
        "percent",
        locale,
        () => new Intl.NumberFormat(locale, { style: "percent", maximumFractionDigits: 0 }),
      ).format(value / 100),
    language,
  );
}

/** The one counter style of the page: "used / limit", both numbers in the interface language. */
export function formatCounter(used: number, limit: number, language: unknown): string {
  return `${formatNumber(used, language)} / ${formatNumber(limit, language)}`;
}

function dateOf(value: unknown): Date | null {
  if (typeof value !== "string" && typeof value !== "number") return null;
  if (value === "" || value === 0) return null;
  const date = new Date(value);
  return Number.isNaN(date.getTime()) ? null : date;
}

/** Day and month ("Dec 17", "12月17日"); an unknown date shows "—". */
export function formatShortDate(value: unknown, language: unknown): string {
  const date = dateOf(value);
  if (!date) return "—";
  return withFallback(
    (locale) =>
      formatterOf(
        "short date",
        locale,
        () => new Intl.DateTimeFormat(locale, { day: "numeric", month: "short" }),
      ).format(date),
    language,
  );
}

/** Date and time of day; an unknown date shows "—". */
export function formatDateTime(value: unknown, language: unknown): string {
  const date = dateOf(value);
  if (!date) return "—";
  return withFallback(
    (locale) =>
      formatterOf(
        "date and time",
        locale,
        () => new Intl.DateTimeFormat(locale, { dateStyle: "medium", timeStyle: "short" }),
      ).format(date),
    language,
  );
}

/** Day, month and time of day ("Jan 5, 7:03 AM", "1月5日 7:03"); an unknown date shows "—". */
export function formatShortDateTime(value: unknown, language: unknown): string {
  const date = dateOf(value);
  if (!date) return "—";
  return withFallback(
    (locale) =>
      formatterOf(
        "short date and time",
        locale,
        () =>
          new Intl.DateTimeFormat(locale, {
            day: "numeric",
            month: "short",
            hour: "numeric",
            minute: "2-digit",
          }),
      ).format(date),
    language,
  );
}

/** A value put into a text: a number in the text's language, anything else as it is. */
export function formatInterpolated<T>(value: T, language: string | undefined): T | string {
  return typeof value === "number" && Number.isFinite(value)
    ? formatNumber(value, language ?? "en")
    : value;
}
