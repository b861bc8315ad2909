import { useEffect } from "react";
import type { OpenDialog } from "../ui";

interface Shortcuts {
  togglePalette: () => void;
  openDialog: OpenDialog;
}

/** Ctrl (or Command) with K toggles the palette, with N opens the creation chooser. */
export function useShortcuts({ togglePalette, openDialog }: Shortcuts) {
  useEffect(() => {
    const onKey = (event: KeyboardEvent) => {
      if (!event.ctrlKey && !event.metaKey) return;
      const key = event.key.toLowerCase();
      if (key === "k") {
        event.preventDefault();
        togglePalette();
      } else if (key === "n") {
        event.preventDefault();
        openDialog("creationChooser");
      }
    };
    window.addEventListener("keydown", onKey);
    return () => window.removeEventListener("keydown", onKey);
  }, [togglePalette, openDialog]);
}
