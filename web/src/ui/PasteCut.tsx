import { useCallback, useState, type ClipboardEvent } from "react";
import { useTranslation } from "react-i18next";

type TextField = HTMLInputElement | HTMLTextAreaElement;

/**
 * How much the last paste into a field lost to its `maxLength`, which the page cuts without a
 * word: 0 when all of it fit. Counted as the field counts, in UTF-16 units.
 */
export function usePasteCut() {
  const [cut, setCut] = useState(0);
  const onPaste = useCallback((event: ClipboardEvent<TextField>) => {
    const field = event.currentTarget;
    if (field.maxLength < 0) return;
    const pasted = event.clipboardData.getData("text/plain");
    const end = field.value.length;
    const replaced = (field.selectionEnd ?? end) - (field.selectionStart ?? end);
    setCut(Math.max(0, end - replaced + pasted.length - field.maxLength));
  }, []);
  return { cut, onPaste };
}

/** Says how many characters a paste lost; nothing when none. */
export function PasteCutLine({ cut }: { cut: number }) {
  const { t } = useTranslation();
  if (cut <= 0) return null;
  return (
    <span className="field-hint is-over" role="status">
      {t("textLimit.cut", { count: cut })}
    </span>
  );
}
