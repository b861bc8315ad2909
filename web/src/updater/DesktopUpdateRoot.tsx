import { useCallback, useRef, type ReactNode } from "react";
import { DesktopUpdateProvider } from "./DesktopUpdateProvider";
import { DesktopUpdateSettings } from "./DesktopUpdateSettings";
import { DesktopUpdateSidebarItem } from "./DesktopUpdateSidebarItem";

/** What the root component takes from the updater. */
export interface DesktopUpdateSlots {
  updateEntry: ReactNode;
  updateSettings: ReactNode;
  onPrepareForRestart: (prepare: () => boolean) => void;
}

/**
 * Wraps the root in the update provider and hands it the sidebar entry, the settings block and
 * the hook through which the root supplies its restart preparation:
 * `<DesktopUpdateRoot>{(slots) => <App {...slots} />}</DesktopUpdateRoot>`.
 */
export function DesktopUpdateRoot({
  children,
}: {
  children: (slots: DesktopUpdateSlots) => ReactNode;
}) {
  const rootPreparation = useRef<(() => boolean) | null>(null);
  const prepareForRestart = useCallback(() => rootPreparation.current?.() ?? false, []);
  const onPrepareForRestart = useCallback((prepare: () => boolean) => {
    rootPreparation.current = prepare;
  }, []);
  return (
    <DesktopUpdateProvider prepareForRestart={prepareForRestart}>
      {/* eslint-disable-next-line react-hooks/refs -- the callback stores the preparation later; nothing reads the ref while rendering */}
      {children({
        updateEntry: <DesktopUpdateSidebarItem />,
        updateSettings: <DesktopUpdateSettings />,
        onPrepareForRestart,
      })}
    </DesktopUpdateProvider>
  );
}
