import type { useTranslation } from "react-i18next";
import { errorText } from "../api/errors";
import { failureLine } from "../api/errorMessage";

type Translate = ReturnType<typeof useTranslation>["t"];

/** The Apple step's own failures, by the start of their code; null: the user cancelled. */
const appleSteps: [string, string | null][] = [
  ["APPLE_AUTH_CANCELLED", null],
  ["APPLE_AUTH_EXPIRED", "account.appleExpired"],
  ["APPLE_AUTH_FAILED", "account.appleRejected"],
  ["APPLE_AUTH_INVALID_CREDENTIAL", "account.appleRejected"],
  ["APPLE_AUTH_", "account.appleUnavailable"],
];

/**
 * What a failed binding of an Apple account says: "Bind Failed" with its reason when one is
 * known (the Apple step's, else the shared failure line's), or null when the user cancelled.
 * A lost session is the centre's to answer, before this.
 */
export function appleBindFailureText(t: Translate, error: unknown): string | null {
  const code = errorText(error).trim();
  const step = appleSteps.find(([start]) => code.startsWith(start));
  if (step && step[1] === null) return null;
  const line = step ? { key: step[1] as string } : failureLine(error, "");
  const reason = !line ? "" : "text" in line ? line.text : line.key ? t(line.key, line.values) : "";
  return reason ? t("common:profile.bindErrorBecause", { reason }) : t("common:profile.bindError");
}
