/** The wheel gesture state of the media area. */
export interface WheelState {
  sum: number;
  /** When the last delta was added; the sum lapses 160 ms after it. */
  sumAt: number;
  lockUntil: number;
}

export const restingWheel: WheelState = { sum: 0, sumAt: -Infinity, lockUntil: -Infinity };

const sumLapse = 160;
const moveThreshold = 44;
const lockAfterMove = 420;
const lockWhileGesturing = 180;

export interface WheelInput {
  deltaX: number;
  deltaY: number;
  now: number;
}

export interface WheelOutcome {
  state: WheelState;
  /** The event belongs to the feed: the page must not scroll. */
  consumed: boolean;
  move: 1 | -1 | 0;
}

/**
 * One wheel event. A move needs 44 of vertical travel within a burst; after a move the gesture
 * that caused it stays locked until its events pause for 180 ms, so one flick moves one item.
 */
export function wheelStep(state: WheelState, input: WheelInput): WheelOutcome {
  const { deltaX, deltaY, now } = input;
  if (Math.abs(deltaX) > Math.abs(deltaY) || Math.abs(deltaY) < 2) {
    return { state, consumed: false, move: 0 };
  }
  if (now < state.lockUntil) {
    return { state: { ...state, lockUntil: now + lockWhileGesturing }, consumed: true, move: 0 };
  }
  const sum = (now - state.sumAt >= sumLapse ? 0 : state.sum) + deltaY;
  if (Math.abs(sum) >= moveThreshold) {
    return {
      state: { sum: 0, sumAt: now, lockUntil: now + lockAfterMove },
      consumed: true,
      move: sum > 0 ? 1 : -1,
    };
  }
  return { state: { ...state, sum, sumAt: now }, consumed: true, move: 0 };
}

export type FeedKeyAction = "next" | "previous" | "mute";

interface KeyInput {
  key: string;
  metaKey: boolean;
  ctrlKey: boolean;
  altKey: boolean;
  target: EventTarget | null;
}

function isTextEntry(target: EventTarget | null): boolean {
  if (!(target instanceof HTMLElement)) return false;
  if (
    target.isContentEditable ||
    target.closest('[contenteditable]:not([contenteditable="false"])')
  ) {
    return true;
  }
  return ["INPUT", "TEXTAREA", "SELECT"].includes(target.tagName);
}

/** What a key does to the feed; keys typed into a field or with a modifier belong elsewhere. */
export function feedKeyAction(event: KeyInput): FeedKeyAction | null {
  if (event.metaKey || event.ctrlKey || event.altKey || isTextEntry(event.target)) return null;
  if (event.key === "ArrowDown") return "next";
  if (event.key === "ArrowUp") return "previous";
  if (event.key === "m" || event.key === "M") return "mute";
  return null;
}

/** The target of moving by delta from the selected item, held within the list; null to stay. */
export function moveTarget(keys: readonly string[], selectedKey: string, delta: number) {
  if (keys.length === 0) return null;
  const position = Math.max(0, keys.indexOf(selectedKey));
  const target = Math.min(keys.length - 1, Math.max(0, position + delta));
  return target === position ? null : keys[target];
}
