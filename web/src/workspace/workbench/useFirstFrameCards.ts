import { useLayoutEffect, useState, type RefObject } from "react";

/** The cards a new board draws for its first frame: more rows than a usual window shows. */
const firstFrameCards = 12;
// As in shotBoard.css: the grid's gap, its narrowest column and a card's height before layout.
const gap = 14;
const column = 168 + gap;
const row = 320 + gap;

/**
 * How many of a board's `total` cards to draw. A new board draws its first cards, then the rest
 * from the frame after, so a long episode shows about as fast as a short one and the rest are in
 * before anyone can scroll to them. When the first cards would not fill the window (a wide or
 * tall one), all of them are drawn at once, so the view never shows a gap.
 */
export function useFirstFrameCards(total: number, grid: RefObject<HTMLElement | null>): number {
  const [whole, setWhole] = useState(total <= firstFrameCards);
  useLayoutEffect(() => {
    if (whole) return undefined;
    const box = grid.current?.getBoundingClientRect();
    const columns = Math.max(1, Math.floor(((box?.width ?? 0) + gap) / column));
    const bottom = (box?.top ?? 0) + Math.ceil(firstFrameCards / columns) * row;
    if (bottom < window.innerHeight) {
      // eslint-disable-next-line react-hooks/set-state-in-effect -- measured before the first paint
      setWhole(true);
      return undefined;
    }
    // The rest from the frame after, so the first frame paints the first cards only.
    let frame = requestAnimationFrame(() => {
      frame = requestAnimationFrame(() => setWhole(true));
    });
    return () => cancelAnimationFrame(frame);
  }, [whole, grid]);
  return whole ? total : Math.min(total, firstFrameCards);
}
