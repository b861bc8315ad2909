import { useEffect } from "react";

interface Shortcuts {
  togglePalette: () => void;
  openCreationChooser: () => void;
}

/** Ctrl (or Command) with K toggles the palette, with N opens the creation chooser. */
export function useShortcuts({ togglePalette, openCreationChooser }: Shortcuts) {
  useEffect(() => {
    const onKey = (event: KeyboardEvent) => {
      if (!event.ctrlKey && !event.metaKey) return;
      const key = event.key.toLowerCase();
      if (key === "k") {
        event.preventDefault();
        togglePalette();
      } else if (key === "n") {
        event.preventDefault();
        openCreationChooser();
      }
    };
    window.addEventListener("keydown", onKey);
    return () => window.removeEventListener("keydown", onKey);
  }, [togglePalette, openCreationChooser]);
}
