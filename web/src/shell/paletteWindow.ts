/** Every result row is this tall (the style sheet gives `.palette-item` this height), so the
 *  rows in view follow from the scroll position alone, without measuring the list. */
export const paletteRowHeight = 48;

/** Rows drawn beyond those in view, on either side. */
const overscan = 4;

export interface PaletteWindow {
  /** The results to draw: from `first` up to (not including) `last`. */
  first: number;
  last: number;
}

/**
 * The results a list of `count` rows scrolled down by `topRow` rows can show, a few either side,
 * and the row holding the keyboard focus (`kept`). `viewHeight` is the window's height: the list
 * is never taller, so that many rows always cover its view.
 */
export function paletteWindow(
  count: number,
  topRow: number,
  viewHeight: number,
  kept: number | null,
): PaletteWindow {
  const inView = Math.ceil(viewHeight / paletteRowHeight) + 1;
  // A list that got shorter may still hold the old scroll position until the browser clamps it.
  const top = Math.max(0, Math.min(topRow, count - inView));
  let first = Math.max(0, top - overscan);
  let last = Math.min(count, top + inView + overscan);
  if (kept !== null && kept < count) {
    first = Math.min(first, kept);
    last = Math.max(last, kept + 1);
  }
  return { first, last };
}
