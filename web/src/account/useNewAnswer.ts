import { useState } from "react";

/**
 * Calls `apply` once for each new answer of a read, while rendering, so that pages merge into the
 * component's own lists without an extra pass through an effect.
 */
export function useNewAnswer<T>(answer: T | undefined, apply: (answer: T) => void): void {
  const [seen, setSeen] = useState<T | undefined>(undefined);
  if (answer !== seen) {
    setSeen(answer);
    if (answer !== undefined) apply(answer);
  }
}

/** Calls `apply` while rendering whenever `value` differs from the value of the last render. */
export function useOnChange<T>(value: T, apply: (value: T, previous: T) => void): void {
  const [last, setLast] = useState(value);
  if (!Object.is(value, last)) {
    setLast(value);
    apply(value, last);
  }
}
