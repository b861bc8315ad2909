import { useCallback, useEffect, useState } from "react";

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

export function StatusLine({ text }: { text: string }) {
  if (!text) return null;
  return (
    <div className="toast" role="status" aria-live="polite">
      <span className="toast-marker" />
      <span>{text}</span>
    </div>
  );
}
