import { useCallback, useMemo } from "react";
import type { ClipTask } from "../api/types";
import type { DialogId, OpenDialog } from "../ui";
import type { useDialogStack } from "./dialogStack";
import { dialogRow, dialogsAbove } from "./registry";
import type { SessionGuard } from "./sessionGuard";
import { viewRow } from "./views";
import type { WorkspaceAction, WorksTypeFilter, WorkspaceView } from "./workspace";

interface OpenerOptions {
  dialogs: ReturnType<typeof useDialogStack>;
  guard: SessionGuard;
  dispatch: (action: WorkspaceAction) => void;
  mute: () => void;
  followClip: (task: ClipTask) => void;
}

/** The root's openers, each doing what the row of what it opens says. */
export function useOpeners({ dialogs, guard, dispatch, mute, followClip }: OpenerOptions) {
  const { openDialog: openOnStack, closeDialogs, anyOpen } = dialogs;

  /**
   * Opens a registry dialog, closing what its row names. It stays shut under a dialog that sits
   * above it (the palette, say, would take the focus unseen); one that needs a session shows
   * the sign-in sheet instead while signed out.
   */
  const openDialog = useCallback<OpenDialog>(
    (id, ...[args]) => {
      const row = dialogRow(id);
      if (row.needsSession && !guard.connected) {
        const closes = new Set([...dialogRow("connection").closes, ...row.closes]);
        openOnStack("connection", undefined, [...closes]);
        return;
      }
      if (anyOpen(dialogsAbove(id))) return;
      if (row.mutesMedia) mute();
      openOnStack(id, args, row.closes);
    },
    [guard, anyOpen, mute, openOnStack],
  );

  const closeDialog = useCallback((id: DialogId) => closeDialogs(id), [closeDialogs]);

  const togglePalette = useCallback(() => {
    if (anyOpen(["palette"])) closeDialogs("palette");
    else openDialog("palette");
  }, [anyOpen, closeDialogs, openDialog]);

  const selectView = useCallback(
    (view: WorkspaceView, filter: WorksTypeFilter = "all") => {
      const row = viewRow(view);
      closeDialogs(...row.closes);
      if (row.mutesMedia) mute();
      if (view === "projects") dispatch({ type: "select-works", filter });
      else dispatch({ type: "select-view", view });
    },
    [closeDialogs, mute, dispatch],
  );

  const openQuickClipHistory = useCallback(
    (task: ClipTask) => {
      if (!guard.connected) return;
      followClip({ ...task });
      selectView("projects", "clip");
    },
    [guard, followClip, selectView],
  );

  return useMemo(
    () => ({ openDialog, closeDialog, togglePalette, selectView, openQuickClipHistory }),
    [openDialog, closeDialog, togglePalette, selectView, openQuickClipHistory],
  );
}
