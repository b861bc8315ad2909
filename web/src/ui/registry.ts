import type { ComponentType } from "react";
import type { WorkspaceEpisode, WorkspaceProject } from "../api/models";
import type { DialogArgs, DialogId } from "./dialogs";
import type { WorksTypeFilter } from "./host";
import type { IconName } from "./Icon";
import type { WorkspaceView } from "./views";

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

/** What every registry dialog is handed; the rest it reads from the host's parts (`useShellSession()`, …). */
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

export interface DialogRow<Id extends DialogId = DialogId> {
  /** Unique among all rows; the name `openDialog` uses. */
  id: Id;
  kind: "dialog";
  component: ComponentType<RegistryDialogProps<NonNullable<DialogArgs[Id]>>>;
  layer: DialogLayer;
  /** While open, an update restart is refused (the user may have unsaved input). */
  blocksRestart: boolean;
  /** Signed out, the row is closed at sign-out and its opening shows the sign-in sheet instead. */
  needsSession: boolean;
  /** Dialogs that stay shut while this one is open, since they would open underneath it. */
  above: readonly DialogId[];
  /** Dialogs closed when this one opens; naming itself, a new opening starts it afresh. */
  closes: readonly DialogId[];
  /** Opening it mutes the shared sound (it plays video of its own). */
  mutesMedia?: boolean;
  /**
   * True: the dialog stays mounted from one opening to the next and decides itself what it keeps.
   * Otherwise each opening starts with fresh state.
   */
  keepsState?: boolean;
}

/** A palette command leading to a view. */
export interface PaletteCommand {
  /** Unique among the palette's entries. */
  id: string;
  /** Words the palette's search also finds it by. */
  searchWords: string;
  /** A text key shown after the view's label ("Works · Quick clips"). */
  detail?: string;
  /** Instead of the view's sidebar icon. */
  icon?: IconName;
  /** The works view's type filter it opens with. */
  filter?: WorksTypeFilter;
}

/** A view: a place the sidebar and the palette lead to, and what fills the main area there. */
export interface ViewRow<Id extends WorkspaceView = WorkspaceView> {
  /** The view's name, which `selectView` uses and the workspace keeps. */
  id: Id;
  kind: "view";
  /** Fills the main area while the view is chosen, unless one of the stage rows answers true. */
  component: ComponentType;
  /** The sidebar's entry: a text key and an icon; `startsGroup` draws a divider above it. */
  sidebar: { label: string; icon: IconName; startsGroup?: boolean };
  /** The palette's commands leading here, in order; none keeps the view out of the palette. */
  palette: readonly PaletteCommand[];
  /** A wide view takes the project rail's room. */
  wide: boolean;
  /** Opening it mutes the shared sound (the view plays video of its own). */
  mutesMedia: boolean;
  /** Dialogs closed when the view opens. */
  closes: readonly DialogId[];
}

/** A screen that fills a view's main area in place of the view's own component. */
export interface StageRow {
  id: string;
  kind: "stage";
  component: ComponentType;
  /** True when this screen fills the main area; the first row that answers true wins. */
  shows: (area: MainArea) => boolean;
}

/** Any dialog row, each with its own argument type. */
export type AnyDialogRow = { [Id in DialogId]: DialogRow<Id> }[DialogId];

export type ScreenRow = AnyDialogRow | StageRow;
