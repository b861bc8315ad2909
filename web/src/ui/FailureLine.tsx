import { useCallback } from "react";
import { useTranslation } from "react-i18next";
import { failureLine } from "../api";

type Translate = ReturnType<typeof useTranslation>["t"];

/**
 * The one way from a failure to the words a screen shows: null when the session is gone (the
 * root signs out), else the service's own words for a definite refusal or the text for its kind.
 */
export function failureText(t: Translate, error: unknown, fallback: string): string | null {
  const line = failureLine(error, fallback);
  if (!line) return null;
  return "text" in line ? line.text : t(line.key, line.values);
}

/** `failureText` in the current language. */
export function useFailureText() {
  const { t } = useTranslation();
  return useCallback((error: unknown, fallback: string) => failureText(t, error, fallback), [t]);
}

export interface FailureLineProps {
  /** What was thrown or rejected; nothing is drawn while it is null or undefined. */
  error: unknown;
  /** The translation key for a failure of no known kind. */
  fallback: string;
  className?: string;
}

/** A failed request, said in the user's words as an alert. */
export function FailureLine({ error, fallback, className = "form-error" }: FailureLineProps) {
  const failureText = useFailureText();
  const text = error == null ? null : failureText(error, fallback);
  if (!text) return null;
  return (
    <p className={className} role="alert">
      {text}
    </p>
  );
}
