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

const focusLost = () => !document.activeElement || document.activeElement === document.body;

/**
 * When the main area changes to another view, or what held the focus leaves the page (a view
 * replacing its content, a chooser giving way to the project it made), the focus goes to the
 * main area's heading instead of falling to the page body.
 */
export function useFocusKeptOnViewChange(viewId: string) {
  const shown = useRef(viewId);
  useEffect(() => {
    if (shown.current === viewId) return;
    shown.current = viewId;
    if (focusLost()) focusMain();
  }, [viewId]);

  useEffect(() => {
    let holder: Element | null = null;
    const remember = (event: FocusEvent) => {
      holder = event.target instanceof Element ? event.target : null;
    };
    // Runs after the changes are laid down, so a dialog that hands the focus back on closing
    // has done so by then.
    const watcher = new MutationObserver(() => {
      if (!holder || holder.isConnected || !focusLost()) return;
      holder = null;
      focusMain();
    });
    document.addEventListener("focusin", remember);
    watcher.observe(document.body, { childList: true, subtree: true });
    return () => {
      document.removeEventListener("focusin", remember);
      watcher.disconnect();
    };
  }, []);
}
