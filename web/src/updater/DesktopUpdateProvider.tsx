import { useCallback, useEffect, useMemo, useRef, useState, type ReactNode } from "react";
import { DesktopUpdateNotice } from "./DesktopUpdateNotice";
import "./updater.css";
import {
  RestartBlockerContext,
  createRestartBlockerRegistry,
  guardRestart,
} from "../ui/restartBlockers";
import { desktopUpdateBridge } from "./updateBridge";
import { DesktopUpdateController } from "./updateController";
import { DesktopUpdateContext, type DesktopUpdateContextValue } from "./useDesktopUpdate";

/** The root's own restart preparation: refuses while work is open, else saves the workspace. */
export type PrepareForRestart = () => boolean | Promise<boolean>;

function pageStorage(): Storage | null {
  try {
    return window.localStorage;
  } catch {
    return null;
  }
}

export interface DesktopUpdateProviderProps {
  children?: ReactNode;
  prepareForRestart?: PrepareForRestart;
}

export function DesktopUpdateProvider({ children, prepareForRestart }: DesktopUpdateProviderProps) {
  // One controller for the life of the page.
  const [controller] = useState(
    () => new DesktopUpdateController(desktopUpdateBridge, pageStorage(), () => Date.now()),
  );
  const [registry] = useState(createRestartBlockerRegistry);
  const prepareRoot = useRef<PrepareForRestart | undefined>(prepareForRestart);
  useEffect(() => {
    prepareRoot.current = prepareForRestart;
  }, [prepareForRestart]);

  useEffect(() => {
    controller.start();
    return () => controller.stop();
  }, [controller]);

  const guard = useCallback(
    () => guardRestart(registry, () => prepareRoot.current?.() ?? false),
    [registry],
  );
  const value = useMemo<DesktopUpdateContextValue>(
    () => ({ controller, prepareForRestart: guard, registerRestartBlocker: registry.register }),
    [controller, guard, registry],
  );

  return (
    <DesktopUpdateContext.Provider value={value}>
      <RestartBlockerContext.Provider value={registry.register}>
        {children}
        <DesktopUpdateNotice />
      </RestartBlockerContext.Provider>
    </DesktopUpdateContext.Provider>
  );
}
