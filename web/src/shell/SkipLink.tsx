import { useEffect, useRef } from "react";
import { useTranslation } from "react-i18next";
import { focusMain } from "../ui/focusMain";

/** The first stop of the Tab order: past the sidebar and the project rail to the main area. */
export function SkipLink() {
  const { t } = useTranslation();
  return (
    <a
      className="skip-link"
      href="#main"
      onClick={(event) => {
        event.preventDefault();
        focusMain();
      }}
    >
      {t("landmarks.skipToMain")}
    </a>
  );
}

/**
 * When the main area changes to another view and the control that held the focus went with the
 * old one, the focus goes to the new view's heading instead of falling to the page body.
 */
export function useFocusKeptOnViewChange(viewId: string) {
  const shown = useRef(viewId);
  useEffect(() => {
    if (shown.current === viewId) return;
    shown.current = viewId;
    if (!document.activeElement || document.activeElement === document.body) focusMain();
  }, [viewId]);
}
