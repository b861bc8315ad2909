import { useState } from "react";
import { useTranslation } from "react-i18next";

/** A logline is folded when it is longer than 160 characters or runs over more than 3 lines. */
export function loglineFolds(text: string): boolean {
  return text.length > 160 || text.split("\n").length > 3;
}

/** A project's logline, folded when it is long, with a toggle to read it whole. */
export function Logline({ text, className }: { text: string; className?: string }) {
  const { t } = useTranslation();
  const [open, setOpen] = useState(false);
  const logline = text.trim();
  if (!logline) return null;
  const folds = loglineFolds(logline);
  return (
    <div className={["logline", className].filter(Boolean).join(" ")}>
      <p className={folds && !open ? "logline-text is-folded" : "logline-text"}>{logline}</p>
      {folds && (
        <button
          type="button"
          className="text-button logline-toggle"
          aria-expanded={open}
          onClick={() => setOpen(!open)}
        >
          {open ? t("studioEmpty.loglineCollapse") : t("studioEmpty.loglineExpand")}
        </button>
      )}
    </div>
  );
}
