import { lazyScreen, type DialogRow, type Opener, type ScreenRow } from "../ui";
import { creationChooserRow } from "../workspace/chooser";

const pendingDialog = lazyScreen(() => import("./PendingDialog"));

/** A work dialog whose screen is not built yet: the stand-in says so. */
function pendingRow(id: string, sessionOnly: boolean, above: readonly Opener[]): DialogRow {
  return {
    id,
    kind: "dialog",
    component: pendingDialog,
    layer: "backdrop",
    blocksRestart: true,
    needsSession: sessionOnly,
    above,
  };
}

const underWork: readonly Opener[] = ["palette", "chooser"];

/** Every screen and dialog that the shell composes, one row each. */
export const screenRows: readonly ScreenRow[] = [
  pendingRow("creationForm", false, ["palette"]),
  creationChooserRow,
  pendingRow("quickClip", true, ["palette"]),
  pendingRow("addEpisode", true, underWork),
  pendingRow("projectSettings", true, underWork),
  pendingRow("projectCharacters", true, underWork),
  pendingRow("productionSheet", true, underWork),
  pendingRow("shotEditor", true, underWork),
];

/** What the root needs to know of a dialog that it still draws itself. */
export type DialogTraits = Omit<DialogRow, "kind" | "component">;

/** Dialogs that the root draws with its own props (their rows follow as they move over). */
export const rootDialogs: readonly DialogTraits[] = [
  {
    id: "palette",
    layer: "backdrop",
    blocksRestart: false,
    needsSession: false,
    above: [],
  },
  {
    id: "connection",
    layer: "connection",
    blocksRestart: false,
    needsSession: false,
    above: ["palette"],
  },
  {
    id: "aiConsent",
    layer: "consent",
    blocksRestart: true,
    needsSession: false,
    above: underWork,
  },
];

export const dialogRows: readonly DialogRow[] = screenRows.filter(
  (row): row is DialogRow => row.kind === "dialog",
);

const allDialogs: readonly DialogTraits[] = [...dialogRows, ...rootDialogs];

const idsWhere = (test: (row: DialogTraits) => boolean) =>
  allDialogs.filter(test).map((row) => row.id);

/** Open, these refuse an update restart. */
export const restartBlockingDialogs = idsWhere((row) => row.blocksRestart);
/** Closed at every sign-in change: they show cloud work of the old session. */
export const sessionDialogs = idsWhere((row) => row.needsSession);
/** Open, the command palette stays shut. */
export const dialogsAbovePalette = idsWhere((row) => row.above.includes("palette"));
/** Open, the creation chooser stays shut. */
export const dialogsAboveChooser = idsWhere((row) => row.above.includes("chooser"));

/** Fetches every screen's code as soon as the shell starts, so that opening one never waits. */
export function preloadScreens(): void {
  for (const row of screenRows) void row.component.preload();
}
