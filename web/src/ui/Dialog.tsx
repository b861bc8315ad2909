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
  /** Where the focus goes on opening; else the first control of the dialog. */
  initialFocus?: RefObject<HTMLElement | null>;
  /** The header's close button, for a dialog that moves the focus there itself. */
  closeRef?: Ref<HTMLButtonElement>;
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

function focusables(root: HTMLElement): HTMLElement[] {
  return Array.from(root.querySelectorAll<HTMLElement>(focusableSelector));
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
  closeRef,
  children,
}: DialogProps) {
  const { t } = useTranslation();
  const headingId = useId();
  const panel = useRef<HTMLDivElement>(null);
  const latestClose = useRef(onClose);
  useLayoutEffect(() => {
    latestClose.current = onClose;
  });
  const firstFocus = useRef(initialFocus);

  // Focus moves into the dialog on opening and back to the opener when it closes.
  useEffect(() => {
    const opener = document.activeElement instanceof HTMLElement ? document.activeElement : null;
    const target = firstFocus.current?.current ?? (panel.current && focusables(panel.current)[0]);
    (target ?? panel.current)?.focus();
    return () => {
      if (opener && opener.isConnected) opener.focus();
    };
  }, []);

  useEffect(() => {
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
        if (closeOnBackdrop && event.target === event.currentTarget) onClose();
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
              onClick={onClose}
            >
              <Icon name="x" size={18} />
            </button>
          </header>
        )}
        {children}
      </div>
    </div>
  );
}
