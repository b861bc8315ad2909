import { useCallback, useEffect, useState } from "react";
import { useTranslation } from "react-i18next";
import { useServiceUnreachable } from "../ui";

export const statusLineDuration = 3600;

/** The status line: each new text shows for 3.6 s after it was set. */
export function useStatusLine(): [string, (text: string) => void] {
  const [line, setLine] = useState({ text: "", serial: 0 });
  const show = useCallback((text: string) => {
    setLine((current) => ({ text, serial: current.serial + 1 }));
  }, []);
  useEffect(() => {
    if (!line.text) return undefined;
    const timer = window.setTimeout(
      () => setLine((current) => ({ ...current, text: "" })),
      statusLineDuration,
    );
    return () => window.clearTimeout(timer);
  }, [line]);
  return [line.text, show];
}

/**
 * The status line's text; while signed in and the service cannot be reached, the reconnecting
 * line stays once the text is gone, until the service answers again.
 */
export function StatusLine({ text, connected }: { text: string; connected: boolean }) {
  const { t } = useTranslation();
  const unreachable = useServiceUnreachable();
  const shown = text || (connected && unreachable ? t("follow.reconnecting") : "");
  if (!shown) return null;
  return (
    <div className="toast" role="status" aria-live="polite">
      <span className="toast-marker" />
      <span>{shown}</span>
    </div>
  );
}
