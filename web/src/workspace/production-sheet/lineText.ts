import { useTranslation } from "react-i18next";
import type { Line } from "./sheetState";

/** Turns a status line into the text to show: translated, or the service's own words. */
export function useLineText() {
  const { t } = useTranslation();
  return (line: Line) => ("key" in line ? t(line.key, line.values) : line.text);
}
