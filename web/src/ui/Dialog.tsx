import {
  useEffect,
  useId,
  useLayoutEffect,
  useRef,
  type ReactNode,
  type Ref,
  type RefObject,
} from "react";
import { useTranslation } from "react-i18next";
import { focusMain } from "./focusMain";
import { Icon } from "./Icon";
import type { DialogLayer } from "./registry";

export interface DialogProps {
  open: boolean;
  onClose: () => void;
  /** The dialog's accessible name; shown as its heading unless `header` is false. */
  title: string;
  /** A small line above the heading. */
  kicker?: ReactNode;
  /** A line under the heading. */
  description?: ReactNode;
  /** False: no header row; the title only names the dialog for assistive technology. */
  header?: boolean;
  /** Stacking layer (a `--layer-*` token of the style sheet). */
  layer?: DialogLayer;
  /** The panel's classes; "modal-dialog" by default. */
  className?: string;
  /** The backdrop's classes; "modal-backdrop" by default. */
  backdropClassName?: string;
  /** False: a press on the backdrop does not close (a question that must be answered). */
  closeOnBackdrop?: boolean;
  /** Where the focus goes on opening; else the first field, else the first control. */
  initialFocus?: RefObject<HTMLElement | null>;
  /** Where the focus goes on closing; else back to the control that had it on opening. */
  returnFocus?: RefObject<HTMLElement | null>;
  /** The header's close button, for a dialog that moves the focus there itself. */
  closeRef?: Ref<HTMLButtonElement>;
  /** Set while closing is refused (an action runs): the close button shows itself disabled and
   *  says why, and Escape and the backdrop do nothing. */
  closeBlockedReason?: string;
  children?: ReactNode;
}

const focusableSelector = [
  "a[href]",
  "button:not([disabled])",
  "input:not([disabled])",
  "select:not([disabled])",
  "textarea:not([disabled])",
  "[tabindex]:not([tabindex='-1'])",
].join(",");

/**
 * The open dialogs, oldest first. Escape and the focus trap belong to the newest one only, so a
 * key pressed in a dialog on top never closes the one underneath.
 */
const openStack: symbol[] = [];

const fieldSelector = [
  "input:not([disabled]):not([type='hidden'])",
  "select:not([disabled])",
  "textarea:not([disabled])",
].join(",");

function focusables(root: HTMLElement): HTMLElement[] {
  return Array.from(root.querySelectorAll<HTMLElement>(focusableSelector));
}

/** Where the focus belongs once the content is there: the asked-for control, else the first
 *  field, else null (the content may still be loading). */
function settledTarget(root: HTMLElement, asked: RefObject<HTMLElement | null> | undefined) {
  if (asked) return asked.current;
  return root.querySelector<HTMLElement>(fieldSelector);
}

/** The focus never falls to the page body: the dialog underneath, else the main area. */
function focusUnderneath() {
  const open = document.querySelectorAll<HTMLElement>("[role='dialog'][aria-modal='true']");
  const below = open[open.length - 1];
  if (below) below.focus();
  else focusMain();
}

/**
 * Focus moves into the dialog on opening and back to the opener when it closes. Content that
 * arrives later (a lazily loaded form) still gets the focus on its first field, as long as the
 * user has not moved it themselves; until then the first control (or the panel) holds it.
 */
function useDialogFocus(
  panel: RefObject<HTMLDivElement | null>,
  initialFocus: RefObject<HTMLElement | null> | undefined,
  returnFocus: RefObject<HTMLElement | null> | undefined,
) {
  const asked = useRef(initialFocus);
  const back = useRef(returnFocus);
  useEffect(() => {
    const root = panel.current;
    if (!root) return;
    const active = document.activeElement;
    const opener = active instanceof HTMLElement && active !== document.body ? active : null;
    const returnTo = back.current;
    const holder = focusables(root)[0] ?? root;
    const settle = () => {
      const target = settledTarget(root, asked.current);
      if (!target) return false;
      target.focus();
      return true;
    };
    let watcher: MutationObserver | null = null;
    const stopWatching = () => {
      watcher?.disconnect();
      watcher = null;
      root.removeEventListener("keydown", stopWatching, true);
      root.removeEventListener("pointerdown", stopWatching, true);
    };
    if (!settle()) {
      holder.focus();
      watcher = new MutationObserver(() => {
        if (document.activeElement !== holder) stopWatching();
        else if (settle()) stopWatching();
      });
      watcher.observe(root, { childList: true, subtree: true });
      root.addEventListener("keydown", stopWatching, true);
      root.addEventListener("pointerdown", stopWatching, true);
    }
    return () => {
      stopWatching();
      const target = returnTo?.current ?? opener;
      if (target && target.isConnected && !target.matches(":disabled")) target.focus();
      else focusUnderneath();
    };
  }, [panel]);
}

export function Dialog(props: DialogProps) {
  if (!props.open) return null;
  return <OpenDialog {...props} />;
}

function OpenDialog({
  onClose,
  title,
  kicker,
  description,
  header = true,
  layer,
  className,
  backdropClassName,
  closeOnBackdrop = true,
  initialFocus,
  returnFocus,
  closeRef,
  closeBlockedReason,
  children,
}: DialogProps) {
  const { t } = useTranslation();
  const headingId = useId();
  const panel = useRef<HTMLDivElement>(null);
  const reasonId = useId();
  const blocked = closeBlockedReason !== undefined;
  const close = blocked ? () => undefined : onClose;
  const latestClose = useRef(close);
  useLayoutEffect(() => {
    latestClose.current = close;
  });
  useDialogFocus(panel, initialFocus, returnFocus);

  // Claimed as the dialog enters the page, not a task later: a key pressed in between (a dialog
  // opened by a late answer) would reach the dialog below.
  useLayoutEffect(() => {
    const self = Symbol("dialog");
    openStack.push(self);
    const onKey = (event: KeyboardEvent) => {
      if (openStack[openStack.length - 1] !== self) return;
      if (event.key === "Escape") {
        event.preventDefault();
        latestClose.current();
        return;
      }
      if (event.key !== "Tab" || !panel.current) return;
      const items = focusables(panel.current);
      if (items.length === 0) {
        event.preventDefault();
        panel.current.focus();
        return;
      }
      const first = items[0];
      const last = items[items.length - 1];
      const active = document.activeElement;
      const inside = active instanceof Node && panel.current.contains(active);
      if (event.shiftKey && (active === first || !inside)) {
        event.preventDefault();
        last.focus();
      } else if (!event.shiftKey && (active === last || !inside)) {
        event.preventDefault();
        first.focus();
      }
    };
    window.addEventListener("keydown", onKey);
    return () => {
      window.removeEventListener("keydown", onKey);
      openStack.splice(openStack.indexOf(self), 1);
    };
  }, []);

  return (
    <div
      className={backdropClassName ?? "modal-backdrop"}
      style={layer ? { zIndex: `var(--layer-${layer})` } : undefined}
      onMouseDown={(event) => {
        if (closeOnBackdrop && event.target === event.currentTarget) close();
      }}
    >
      <div
        ref={panel}
        className={className ?? "modal-dialog"}
        role="dialog"
        aria-modal="true"
        tabIndex={-1}
        aria-labelledby={header ? headingId : undefined}
        aria-label={header ? undefined : title}
      >
        {header && (
          <header className="modal-header">
            <div>
              {kicker && <p className="section-kicker">{kicker}</p>}
              <h2 id={headingId}>{title}</h2>
              {description && <p>{description}</p>}
            </div>
            <button
              ref={closeRef}
              type="button"
              className="icon-button"
              aria-label={t("desktop:common.close")}
              aria-disabled={blocked || undefined}
              aria-describedby={blocked ? reasonId : undefined}
              title={closeBlockedReason}
              onClick={close}
            >
              <Icon name="x" size={18} />
            </button>
            {blocked && (
              <span id={reasonId} className="visually-hidden">
                {closeBlockedReason}
              </span>
            )}
          </header>
        )}
        {children}
      </div>
    </div>
  );
}
