import { useEffect, useRef } from "react";

/** False once the component is gone: answers that arrive later are dropped. */
export function useShown() {
  const shown = useRef(true);
  useEffect(() => {
    shown.current = true;
    return () => {
      shown.current = false;
    };
  }, []);
  return shown;
}
