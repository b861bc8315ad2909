import { useTranslation } from "react-i18next";
import { desktopTranslations } from "../i18n/desktop";
import { normalizeUiLanguage, uiLanguages, type UiLanguageCode } from "../i18n/languages";
import type { UpdatePhase, UpdateSnapshot } from "./updateController";

export const updaterTextKeys = [
  "sidebarCheck",
  "sidebarAvailable",
  "sidebarDownloadPage",
  "title",
  "available",
  "currentVersion",
  "current",
  "check",
  "checking",
  "view",
  "download",
  "downloading",
  "retrying",
  "verifying",
  "downloaded",
  "restart",
  "restarting",
  "installing",
  "later",
  "close",
  "retry",
  "progress",
  "progressUnknown",
  "speedMB",
  "speedKB",
  "remaining",
  "estimating",
  "failed",
  "signatureFailed",
  "installFailed",
  "restartBlocked",
  "notConfigured",
  "unsupported",
  "preview",
  "downloadPage",
] as const;

export type UpdaterTextKey = (typeof updaterTextKeys)[number];

/** Each language's complete set of updater texts, used as the default of every lookup. */
export const updaterTexts = Object.fromEntries(
  Object.entries(desktopTranslations).map(([code, table]) => [code, table.updater]),
) as Record<UiLanguageCode, Record<string, string>>;

export const busyUpdatePhases: readonly UpdatePhase[] = [
  "checking",
  "downloading",
  "verifying",
  "preparing",
  "installing",
];

export const isBusyUpdatePhase = (phase: UpdatePhase) => busyUpdatePhases.includes(phase);

export interface UpdaterCopy {
  copy: (key: UpdaterTextKey, values?: Record<string, unknown>) => string;
  /** The resolved UI language tag, for number and time formatting. */
  locale: string;
}

export function useUpdaterCopy(): UpdaterCopy {
  const { t, i18n } = useTranslation();
  const code = normalizeUiLanguage(i18n.resolvedLanguage ?? i18n.language);
  const locale = uiLanguages.find((row) => row.code === code)?.resourceDirectory ?? "en";
  const defaults = updaterTexts[code];
  return {
    copy: (key, values) =>
      t(`updater.${key}`, { ...values, defaultValue: defaults[key] ?? "" }) as string,
    locale,
  };
}

/** The status message of a snapshot, first match wins. */
export function updaterMessageKey(snapshot: UpdateSnapshot): UpdaterTextKey | null {
  const { phase, error, retry, status, progress } = snapshot;
  if (error === "UPDATE_RESTART_BLOCKED") return "restartBlocked";
  if (phase === "error") {
    if (
      error === "UPDATE_SIGNATURE_INVALID" ||
      error === "UPDATE_KEY_INVALID" ||
      error === "UPDATE_PACKAGE_INVALID" ||
      error === "UPDATE_MANIFEST_INVALID"
    ) {
      return "signatureFailed";
    }
    return retry === "install" ? "installFailed" : "failed";
  }
  if (phase === "disabled") {
    if (status?.reason === "webPreview") return "preview";
    return status?.reason === "notConfigured" ? "notConfigured" : "unsupported";
  }
  switch (phase) {
    case "current":
      return "current";
    case "checking":
      return "checking";
    case "downloading":
      return progress?.phase === "retrying" ? "retrying" : "downloading";
    case "verifying":
      return "verifying";
    case "downloaded":
      return "downloaded";
    case "preparing":
      return "restarting";
    case "installing":
      return "installing";
    default:
      return null;
  }
}

function numberFormat(locale: string, options: Intl.NumberFormatOptions): Intl.NumberFormat {
  try {
    return new Intl.NumberFormat(locale, options);
  } catch {
    return new Intl.NumberFormat("en", options);
  }
}

const MEBIBYTE = 1_048_576;

/** Bytes as megabytes with one decimal. */
export function formatMegabytes(bytes: number, locale: string): string {
  return numberFormat(locale, { minimumFractionDigits: 1, maximumFractionDigits: 1 }).format(
    bytes / MEBIBYTE,
  );
}

/** A transfer rate as the "speedMB" or "speedKB" text with one decimal. */
export function formatSpeed(bytesPerSecond: number, locale: string, copy: UpdaterCopy["copy"]) {
  const oneDecimal = numberFormat(locale, { minimumFractionDigits: 1, maximumFractionDigits: 1 });
  if (bytesPerSecond >= MEBIBYTE) {
    return copy("speedMB", { speed: oneDecimal.format(bytesPerSecond / MEBIBYTE) });
  }
  return copy("speedKB", { speed: oneDecimal.format(bytesPerSecond / 1024) });
}

/** A short localised duration: hours from an hour up, minutes from a minute up, else seconds. */
export function formatRemainingTime(seconds: number, locale: string): string {
  const [unit, length] =
    seconds >= 3600
      ? (["hour", 3600] as const)
      : seconds >= 60
        ? (["minute", 60] as const)
        : (["second", 1] as const);
  const count = Math.ceil(seconds / length);
  return numberFormat(locale, { style: "unit", unit, unitDisplay: "short" }).format(count);
}
