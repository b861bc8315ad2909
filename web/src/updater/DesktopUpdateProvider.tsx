import {
  createContext,
  useCallback,
  useContext,
  useEffect,
  useMemo,
  useRef,
  useState,
  useSyncExternalStore,
  type ReactNode,
} from "react";
import { DesktopUpdateNotice } from "./DesktopUpdateNotice";
import "./updater.css";
import {
  RestartBlockerContext,
  createRestartBlockerRegistry,
  guardRestart,
  type RegisterRestartBlocker,
} from "../ui/restartBlockers";
import { desktopUpdateBridge } from "./updateBridge";
import { DesktopUpdateController, type UpdateSnapshot } from "./updateController";

/** The root's own restart preparation: refuses while work is open, else saves the workspace. */
export type PrepareForRestart = () => boolean | Promise<boolean>;

export interface DesktopUpdateContextValue {
  controller: DesktopUpdateController;
  /** The restart guard: blockers first, then the root, then the blockers again. */
  prepareForRestart: () => Promise<boolean>;
  registerRestartBlocker: RegisterRestartBlocker;
}

export const DesktopUpdateContext = createContext<DesktopUpdateContextValue | null>(null);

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

export interface DesktopUpdateState extends DesktopUpdateContextValue {
  state: UpdateSnapshot;
}

/** The provider's value and the current snapshot. */
export function useDesktopUpdate(): DesktopUpdateState {
  const value = useContext(DesktopUpdateContext);
  if (!value) throw new Error("DesktopUpdateProvider is required");
  const state = useSyncExternalStore(value.controller.subscribe, value.controller.getSnapshot);
  return { ...value, state };
}

/** For components that render nothing without a provider. */
export function useOptionalDesktopUpdate(): DesktopUpdateState | null {
  const value = useContext(DesktopUpdateContext);
  const subscribe = useCallback(
    (listener: () => void) => (value ? value.controller.subscribe(listener) : () => undefined),
    [value],
  );
  const state = useSyncExternalStore(subscribe, () => value?.controller.getSnapshot() ?? null);
  return value && state ? { ...value, state } : null;
}
