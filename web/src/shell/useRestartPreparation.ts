import { useCallback, useEffect } from "react";
import { tryPrepareForRestart } from "../bridge";
import type { useDialogStack } from "./dialogStack";
import { restartBlockingDialogs } from "./registry";
import type { SessionGuard } from "./sessionGuard";

/**
 * Hands the update provider the root's restart preparation: refused while a sign-in change runs
 * or a dialog with unsaved input is open, otherwise the workspace is saved first.
 */
export function useRestartPreparation(
  guard: SessionGuard,
  dialogs: ReturnType<typeof useDialogStack>,
  saveNow: () => void,
  onPrepareForRestart: ((prepare: () => boolean) => void) | undefined,
) {
  const { anyOpen } = dialogs;
  const prepareForRestart = useCallback(
    (): boolean =>
      tryPrepareForRestart(guard.changeInProgress || anyOpen(restartBlockingDialogs), saveNow),
    [guard, anyOpen, saveNow],
  );
  useEffect(() => {
    onPrepareForRestart?.(prepareForRestart);
  }, [onPrepareForRestart, prepareForRestart]);
}
