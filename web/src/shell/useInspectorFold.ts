import { useCallback, useState, useSyncExternalStore } from "react";

/** Below this window width the stage would be squeezed by the inspector beside it. */
export const stageNeedsQuery = "(max-width: 1279px)";

function subscribe(onChange: () => void) {
  if (typeof window.matchMedia !== "function") return () => undefined;
  const query = window.matchMedia(stageNeedsQuery);
  query.addEventListener("change", onChange);
  return () => query.removeEventListener("change", onChange);
}

const narrowNow = () =>
  typeof window.matchMedia === "function" && window.matchMedia(stageNeedsQuery).matches;

/**
 * Whether the inspector is shown. A wide window follows the remembered choice; a narrow one
 * folds the inspector away until the inspector button brings it back for this narrow spell.
 */
export function useInspectorFold(remembered: boolean, toggleRemembered: () => void) {
  const narrow = useSyncExternalStore(subscribe, narrowNow);
  const [unfolded, setUnfolded] = useState(false);
  const [spell, setSpell] = useState(narrow);
  if (spell !== narrow) {
    setSpell(narrow);
    setUnfolded(false);
  }
  const toggle = useCallback(() => {
    if (narrow) setUnfolded((open) => !open);
    else toggleRemembered();
  }, [narrow, toggleRemembered]);
  return { open: narrow ? unfolded : remembered, toggle };
}
