import { useCallback, useMemo, useState } from "react";
import type { ClipTask } from "../api/types";
import type { CreationPresets, DialogId, OpenDialog, Preview } from "../ui";
import type { useDialogStack } from "./dialogStack";
import { dialogRows, dialogsAboveChooser, dialogsAbovePalette } from "./registry";
import type { SessionGuard } from "./sessionGuard";
import type { WorkspaceAction, WorksTypeFilter, WorkspaceView } from "./workspace";

type FormPresets = Omit<CreationPresets, "serial">;

const emptyPresets: FormPresets = {
  castCharacterId: null,
  collectionId: null,
  guided: false,
  text: "",
  mode: null,
};

function formPresets(chosen: Partial<FormPresets>): FormPresets {
  return { ...emptyPresets, ...chosen };
}

interface OpenerOptions {
  dialogs: ReturnType<typeof useDialogStack>;
  guard: SessionGuard;
  dispatch: (action: WorkspaceAction) => void;
  mute: () => void;
  followClip: (task: ClipTask) => void;
}

/** The root's openers: each closes what it must and opens one thing. */
export function useOpeners({ dialogs, guard, dispatch, mute, followClip }: OpenerOptions) {
  const { openDialog, closeDialogs, anyOpen } = dialogs;
  const [creationPresets, setCreationPresets] = useState<CreationPresets>({
    ...emptyPresets,
    serial: 0,
  });

  // The palette lies at the lowest dialog layer: it never opens underneath another layer, where it
  // would take the keyboard focus without being seen.
  const openPalette = useCallback(() => {
    if (anyOpen(dialogsAbovePalette)) return;
    openDialog("palette");
  }, [anyOpen, openDialog]);

  const togglePalette = useCallback(() => {
    if (anyOpen(["palette"])) closeDialogs("palette");
    else openPalette();
  }, [anyOpen, closeDialogs, openPalette]);

  const openCreationChooser = useCallback(() => {
    if (anyOpen(dialogsAboveChooser)) return;
    openDialog("creationChooser", undefined, ["palette", "creationForm", "quickClip"]);
  }, [anyOpen, openDialog]);

  /** Every opener of the creation form starts it afresh with presets of its own. */
  const openCreationForm = useCallback(
    (presets: FormPresets, closing: readonly string[]) => {
      setCreationPresets((previous) => ({ ...presets, serial: previous.serial + 1 }));
      openDialog("creationForm", undefined, closing);
    },
    [openDialog],
  );

  const openDirectorCreation = useCallback(() => {
    openCreationForm(formPresets({}), ["quickClip", "creationChooser"]);
  }, [openCreationForm]);

  const openGuidedCreation = useCallback(() => {
    openCreationForm(formPresets({ guided: true }), [
      "palette",
      "connection",
      "addEpisode",
      "projectCharacters",
      "projectSettings",
      "productionSheet",
      "shotEditor",
      "videoPreview",
      "quickClip",
      "creationChooser",
    ]);
  }, [openCreationForm]);

  const openDirectorWithIdea = useCallback(
    (text: string) => openCreationForm(formPresets({ text, mode: "oneshot" }), ["quickClip"]),
    [openCreationForm],
  );

  const openCreationInCollection = useCallback(
    (collectionId: number) => openCreationForm(formPresets({ collectionId }), ["palette"]),
    [openCreationForm],
  );

  const onNewProjectWithCast = useCallback(
    (castCharacterId: number) => openCreationForm(formPresets({ castCharacterId }), []),
    [openCreationForm],
  );

  const openVideoPreview = useCallback(
    (next: Preview) => {
      mute();
      openDialog("videoPreview", next);
    },
    [mute, openDialog],
  );

  const openAccount = useCallback(() => {
    openDialog("connection", undefined, ["palette"]);
  }, [openDialog]);

  const openQuickClip = useCallback(() => {
    if (!guard.connected) {
      openDialog("connection", undefined, ["creationForm", "palette", "creationChooser"]);
      return;
    }
    mute();
    openDialog("quickClip", undefined, ["creationForm", "palette", "creationChooser"]);
  }, [guard, mute, openDialog]);

  const selectView = useCallback(
    (view: WorkspaceView, filter: WorksTypeFilter = "all") => {
      closeDialogs("creationForm", "quickClip", "creationChooser");
      if (view === "academy" || view === "showcase") mute();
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

  /** Opens a registry dialog; one that needs a session asks for the sign-in while signed out. */
  const openRegistryDialog = useCallback<OpenDialog>(
    (id, ...[args]) => {
      const row = dialogRows.find((entry) => entry.id === id);
      if (row?.needsSession && !guard.connected) openDialog("connection", undefined, ["palette"]);
      else openDialog(id, args);
    },
    [guard, openDialog],
  );

  const closeDialog = useCallback((id: DialogId) => closeDialogs(id), [closeDialogs]);

  return useMemo(
    () => ({
      creationPresets,
      openPalette,
      togglePalette,
      openCreationChooser,
      openDirectorCreation,
      openGuidedCreation,
      openDirectorWithIdea,
      openCreationInCollection,
      onNewProjectWithCast,
      openVideoPreview,
      openAccount,
      openQuickClip,
      selectView,
      openQuickClipHistory,
      openDialog: openRegistryDialog,
      closeDialog,
    }),
    [
      creationPresets,
      openPalette,
      togglePalette,
      openCreationChooser,
      openDirectorCreation,
      openGuidedCreation,
      openDirectorWithIdea,
      openCreationInCollection,
      onNewProjectWithCast,
      openVideoPreview,
      openAccount,
      openQuickClip,
      selectView,
      openQuickClipHistory,
      openRegistryDialog,
      closeDialog,
    ],
  );
}
