import { useState } from "react";
import type { PricesAndStyles } from "../api/types";
import type { useDialogStack } from "./dialogStack";
import { sessionDialogs } from "./registry";
import { useCloudSync } from "./useCloudSync";
import { useSession } from "./useSession";
import type { WorkspaceAction } from "./workspace";

interface ConnectionOptions {
  language: string;
  dispatch: (action: WorkspaceAction) => void;
  dialogs: ReturnType<typeof useDialogStack>;
  showStatus: (text: string) => void;
  /** A sign-in change began: answers on their way belong to the old session. */
  onChangeBegun: () => void;
  /** A sign-in change completed: forget what belonged to the old account. */
  onReset: () => void;
  /** The window came back into view and the project list is being re-read. */
  onFocusRefresh: () => void;
}

/**
 * The session and the cloud state that follows it: the project list and the price tables, read
 * after every sign-in change and forgotten with the old account together with its dialogs.
 */
export function useConnection(options: ConnectionOptions) {
  const { language, dispatch, dialogs, showStatus } = options;
  const { openDialog, closeDialogs } = dialogs;
  const [prices, setPrices] = useState<PricesAndStyles | null>(null);
  const session = useSession({
    onChangeBegun: options.onChangeBegun,
    onReset: () => {
      setPrices(null);
      options.onReset();
      closeDialogs(...sessionDialogs);
      dispatch({ type: "sync-cloud-projects", projects: [] });
    },
    openSignIn: () => openDialog("connection"),
    closeSignIn: () => closeDialogs("connection"),
    showStatus,
  });
  const cloud = useCloudSync({
    guard: session.guard,
    connected: session.connected,
    generation: session.generation,
    language,
    dispatch,
    setPrices,
    showStatus,
    forceSignOut: session.forceSignOut,
    onFocusRefresh: options.onFocusRefresh,
  });
  return { session, cloud, prices };
}
