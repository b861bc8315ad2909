import { connectionSheetRow } from "../account";
import AiConsentDialog from "./AiConsentDialog";
import CommandPalette from "./CommandPalette";
import VideoPreviewDialog from "./VideoPreviewDialog";
import {
  type AnyDialogRow,
  type DialogId,
  type Preview,
  type MainArea,
  type ScreenRow,
  type StageRow,
  type ViewRow,
} from "../ui";
import { addEpisodeRow } from "../workspace/add-episode";
import { creationChooserRow } from "../workspace/chooser";
import { collectionLibrary } from "../workspace/collections";
import { creationFormRow } from "../workspace/creation";
import { outlineReviewRow } from "../workspace/outline-review";
import { productionSheetRow } from "../workspace/production-sheet";
import { projectCharactersRow } from "../workspace/project-characters";
import { projectSettingsRow } from "../workspace/project-settings";
import { quickCastCreatorRow } from "../workspace/quick-cast-creator";
import { quickClipRow } from "../workspace/quick-clip";
import { shotEditorRow } from "../workspace/shot-editor";
import { workbenchRow } from "../workspace/workbench";
import { viewRow } from "./views";

declare module "../ui/dialogs" {
  interface DialogArgs {
    palette: undefined;
    videoPreview: Preview;
    aiConsent: undefined;
  }
}

const underWork: readonly DialogId[] = ["palette", "creationChooser"];

/** Every stage and dialog that the shell composes, one row each (the views are in `views.ts`). */
export const screenRows: readonly ScreenRow[] = [
  outlineReviewRow,
  workbenchRow,
  creationFormRow,
  quickCastCreatorRow,
  creationChooserRow,
  quickClipRow,
  addEpisodeRow,
  projectSettingsRow,
  projectCharactersRow,
  {
    id: "palette",
    kind: "dialog",
    component: CommandPalette,
    layer: "backdrop",
    blocksRestart: false,
    needsSession: false,
    above: [],
    closes: [],
  },
  connectionSheetRow,
  productionSheetRow,
  shotEditorRow,
  {
    id: "videoPreview",
    kind: "dialog",
    component: VideoPreviewDialog,
    layer: "preview",
    blocksRestart: false,
    needsSession: false,
    above: ["palette"],
    closes: [],
    mutesMedia: true,
  },
  {
    id: "aiConsent",
    kind: "dialog",
    component: AiConsentDialog,
    layer: "consent",
    blocksRestart: true,
    needsSession: false,
    above: underWork,
    closes: [],
  },
];

export const stageRows: readonly StageRow[] = screenRows.filter(
  (row): row is StageRow => row.kind === "stage",
);

export const dialogRows: readonly AnyDialogRow[] = screenRows.filter(
  (row): row is AnyDialogRow => row.kind === "dialog",
);

const dialogIdsWhere = (test: (row: AnyDialogRow) => boolean): DialogId[] =>
  dialogRows.filter(test).map((row) => row.id);

/** Open, these refuse an update restart. */
export const restartBlockingDialogs = dialogIdsWhere((row) => row.blocksRestart);
/** Closed at every sign-in change: they show cloud work of the old session. */
export const sessionDialogs = dialogIdsWhere((row) => row.needsSession);
export function dialogRow(id: DialogId): AnyDialogRow {
  const row = dialogRows.find((entry) => entry.id === id);
  if (!row) throw new Error(`No dialog row ${id}`);
  return row;
}

/** Open, these keep the dialog `id` shut, since it would open underneath them. */
export function dialogsAbove(id: DialogId): DialogId[] {
  return dialogIdsWhere((row) => row.above.includes(id));
}

/** What fills the main area: the first stage row that answers true, else the chosen view. */
export function mainAreaRow(area: MainArea): StageRow | ViewRow {
  return stageRows.find((row) => row.shows(area)) ?? viewRow(area.view);
}

/** Screens drawn inside another screen; the shell hands them over through the host. */
export { collectionLibrary };
