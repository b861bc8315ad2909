import { useMemo } from "react";
import { useTranslation } from "react-i18next";
import {
  formatCounter,
  formatDateTime,
  formatNumber,
  formatPercent,
  formatShortDate,
} from "./intl";
import { i18n } from "./localization";

/** The interface language right now, for formatting outside a component. */
export function currentUiLanguage(): string {
  return i18n.resolvedLanguage ?? i18n.language ?? "en";
}

export interface DisplayFormat {
  number: (value: number) => string;
  percent: (value: number) => string;
  counter: (used: number, limit: number) => string;
  shortDate: (value: unknown) => string;
  dateTime: (value: unknown) => string;
}

/** The formatters of the current interface language; a component using it follows a switch. */
export function useDisplayFormat(): DisplayFormat {
  const { i18n: instance } = useTranslation();
  const language = instance.resolvedLanguage ?? instance.language;
  return useMemo(
    () => ({
      number: (value) => formatNumber(value, language),
      percent: (value) => formatPercent(value, language),
      counter: (used, limit) => formatCounter(used, limit, language),
      shortDate: (value) => formatShortDate(value, language),
      dateTime: (value) => formatDateTime(value, language),
    }),
    [language],
  );
}
