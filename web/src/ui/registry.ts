import type { ComponentType } from "react";
import type { WorkspaceEpisode, WorkspaceProject } from "../api/models";
import type { DialogArgs, DialogId } from "./dialogs";
import type { WorkspaceView } from "./host";

/** Stacking layers of the style sheet (`--layer-<name>` in tokens.css), lowest first. */
export type DialogLayer =
  | "backdrop"
  | "project-settings"
  | "work-sheet"
  | "cast-editor"
  | "shot-editor"
  | "preview"
  | "cast-delete"
  | "connection"
  | "feedback"
  | "creation-chooser"
  | "consent";

/** The root's openers that never open underneath a dialog that sits above them. */
export type Opener = "palette" | "chooser";

/** What every registry dialog is handed; the rest it reads from `useShellHost()`. */
export interface RegistryDialogProps<Args = unknown> {
  open: boolean;
  onClose: () => void;
  /** The arguments of the `openDialog` call that opened it, if any. */
  args?: Args;
}

/** What the root knows about the main area when it picks the view that fills it. */
export interface MainArea {
  view: WorkspaceView;
  project: WorkspaceProject | null;
  episode: WorkspaceEpisode | null;
  /** The selected project is still at its outline (written, being written, or failed before episodes). */
  showsOutlineReview: boolean;
}

interface RowBase {
  /** Signed out, the row is closed at sign-out and its opener shows the sign-in sheet instead. */
  needsSession: boolean;
}

export interface DialogRow<Id extends DialogId = DialogId> extends RowBase {
  /** Unique among all rows; the name `openDialog` uses. */
  id: Id;
  kind: "dialog";
  component: ComponentType<RegistryDialogProps<NonNullable<DialogArgs[Id]>>>;
  layer: DialogLayer;
  /** While open, an update restart is refused (the user may have unsaved input). */
  blocksRestart: boolean;
  /** Openers that stay shut while this dialog is open, since they would open underneath it. */
  above: readonly Opener[];
  /**
   * True: the dialog stays mounted from one opening to the next and decides itself what it keeps.
   * Otherwise each opening starts with fresh state.
   */
  keepsState?: boolean;
}

export interface ViewRow extends RowBase {
  /** Unique among all rows; the name `selectView` uses. */
  id: string;
  kind: "view";
  component: ComponentType;
  /** True when this view fills the main area; the first row that answers true wins. */
  shows: (area: MainArea) => boolean;
}

/** Any dialog row, each with its own argument type. */
export type AnyDialogRow = { [Id in DialogId]: DialogRow<Id> }[DialogId];

export type ScreenRow = AnyDialogRow | ViewRow;
