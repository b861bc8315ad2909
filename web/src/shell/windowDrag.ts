import { useEffect } from "react";
import { invokeShell, isDesktopShell } from "../bridge";

/**
 * Elements marked with `data-window-drag-region` move the window: a main-button press on the
 * marked element itself (not on a control inside it) asks the shell to start dragging.
 */
export function useWindowDragRegions(): void {
  useEffect(() => {
    const onPress = (event: MouseEvent) => {
      if (event.button !== 0 || !isDesktopShell()) return;
      const target = event.target;
      if (!(target instanceof HTMLElement) || !target.hasAttribute("data-window-drag-region"))
        return;
      event.preventDefault();
      void invokeShell("plugin:window|start_dragging").catch(() => undefined);
    };
    document.addEventListener("mousedown", onPress);
    return () => document.removeEventListener("mousedown", onPress);
  }, []);
}
