import { useCallback, useEffect, useLayoutEffect, useState, type FocusEvent } from "react";

/** Rows drawn before the list has been measured: enough to fill a tall window. */
const unmeasuredRows = 16;

export interface ListWindow<E extends HTMLElement> {
  /** Given as the scrolling list element's ref. */
  attach: (list: E | null) => void;
  /** The rows to draw: from `first` up to (not including) `last`. */
  first: number;
  last: number;
  /** Room kept for the rows above and below that are not drawn, in CSS pixels. */
  before: number;
  after: number;
  /** Keeps the row that holds the keyboard focus drawn while it scrolls out of view. */
  onFocus: (event: FocusEvent<E>) => void;
  onBlur: (event: FocusEvent<E>) => void;
}

function rowIndexOf(target: EventTarget | null): number | null {
  const row = target instanceof Element ? target.closest("[aria-posinset]") : null;
  const position = Number(row?.getAttribute("aria-posinset"));
  return position > 0 ? position - 1 : null;
}

/**
 * The rows of a long list of equal rows that are in view (plus a few either side), so that a
 * list of hundreds draws a screenful. Every drawn row carries `aria-posinset`, the list keeps
 * its size in `aria-setsize`, and the focused row stays drawn, so keyboard and screen readers
 * still meet one list.
 */
export function useListWindow<E extends HTMLElement>(
  count: number,
  rowEstimate: number,
  overscan = 4,
): ListWindow<E> {
  const [list, attach] = useState<E | null>(null);
  const [view, setView] = useState({ top: 0, height: 0 });
  const [pitch, setPitch] = useState(rowEstimate);
  const [focused, setFocused] = useState<number | null>(null);

  useLayoutEffect(() => {
    if (!list) return undefined;
    const measure = () =>
      setView((old) =>
        old.top === list.scrollTop && old.height === list.clientHeight
          ? old
          : { top: list.scrollTop, height: list.clientHeight },
      );
    measure();
    list.addEventListener("scroll", measure, { passive: true });
    const resize = typeof ResizeObserver === "undefined" ? null : new ResizeObserver(measure);
    resize?.observe(list);
    return () => {
      list.removeEventListener("scroll", measure);
      resize?.disconnect();
    };
  }, [list]);

  const shown =
    view.height > 0 ? Math.ceil(view.height / pitch) : Math.max(0, unmeasuredRows - overscan);
  // A list that got shorter may still hold the old scroll position until the browser clamps it.
  const top = Math.min(view.top, Math.max(0, count * pitch - view.height));
  let first = Math.max(0, Math.floor(top / pitch) - overscan);
  let last = Math.min(count, Math.floor(top / pitch) + shown + overscan);
  if (focused !== null && focused < count) {
    first = Math.min(first, focused);
    last = Math.max(last, focused + 1);
  }
  first = Math.min(first, last);

  // The distance from one drawn row to the next; the estimate until two rows are drawn. Read in
  // the next frame, when the page is laid out anyway: read at once, it would lay out the whole
  // page an extra time before the new rows are first painted.
  useEffect(() => {
    if (!list) return undefined;
    const frame = requestAnimationFrame(() => {
      const rows = list.querySelectorAll<HTMLElement>("[aria-posinset]");
      if (rows.length < 2) return;
      const step = rows[1].offsetTop - rows[0].offsetTop;
      if (step > 0) setPitch(step);
    });
    return () => cancelAnimationFrame(frame);
  }, [list, first, last]);

  const onFocus = useCallback((event: FocusEvent<E>) => setFocused(rowIndexOf(event.target)), []);
  const onBlur = useCallback((event: FocusEvent<E>) => {
    if (!event.currentTarget.contains(event.relatedTarget as Node | null)) setFocused(null);
  }, []);

  return {
    attach,
    first,
    last,
    before: first * pitch,
    after: Math.max(0, count - last) * pitch,
    onFocus,
    onBlur,
  };
}
