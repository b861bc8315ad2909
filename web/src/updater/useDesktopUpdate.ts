import { createContext, useCallback, useContext, useSyncExternalStore } from "react";
import type { RegisterRestartBlocker } from "../ui/restartBlockers";
import type { DesktopUpdateController, UpdateSnapshot } from "./updateController";

export interface DesktopUpdateContextValue {
  controller: DesktopUpdateController;
  /** The restart guard: blockers first, then the root, then the blockers again. */
  prepareForRestart: () => Promise<boolean>;
  registerRestartBlocker: RegisterRestartBlocker;
}

export const DesktopUpdateContext = createContext<DesktopUpdateContextValue | null>(null);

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
