/**
 * Whether a Backspace or Delete about to be applied to `field` (its `beforeinput`) leaves it
 * empty: it deletes the whole selected text, or the only character beside the caret. Other
 * deletions, and edits inside an input method's composition (which cannot be cancelled), are
 * not counted.
 */
export function deletionEmptiesField(field: HTMLInputElement, event: InputEvent): boolean {
  const backward = event.inputType === "deleteContentBackward";
  if (!backward && event.inputType !== "deleteContentForward") return false;
  if (!event.cancelable || event.isComposing) return false;
  const { value, selectionStart: start, selectionEnd: end } = field;
  if (!value || start === null || end === null) return false;
  if (start !== end) return start === 0 && end === value.length;
  return value.length === 1 && start === (backward ? 1 : 0);
}
